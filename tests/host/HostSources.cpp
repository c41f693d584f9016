// The host's classes live in the executable, not in a library the tests can link, so
// they are compiled into this test here. (Goes away once the build has a host library.)
#include "host/ClassLoader.cpp"
#include "host/MainClass.cpp"
#include "host/PreloaderClips.cpp"
