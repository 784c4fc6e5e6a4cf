int sys;
