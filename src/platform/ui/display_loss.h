#pragma once
// The end of the program when its display goes away (a logout, an X server that ends).

namespace ui {

// From now on, the toolkit's report that the connection to the X server broke ends the process at once, with the
// toolkit's exit status 1. The toolkit itself would end it through the normal exit, from inside whatever window or
// message box is open: that would destroy the program-wide windows behind the toolkit's back (a crash) and finish
// every file still being written, half written as it is. Ended at once, no window is touched and no file is
// finished: each keeps its old content, and the temporary file of one being written is removed by the next save or
// start.
void EndAtOnceWhenTheDisplayGoes();

}  // namespace ui
