main(){}
