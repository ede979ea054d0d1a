/* The floor under a thumbnailer run: a program that starts and exits doing nothing, linked the
   way the thumbnailer is (statically, not position-independent), so that the benchmark shows
   what the machine's process start costs on its own. */
int main(void) { return 0; }
