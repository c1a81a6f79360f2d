#pragma once
// What the targets of the plant calculation share: the program started in the copy of the data folder as its main
// starts it (its settings, the texts of its language), every message box answered with its default button, and,
// for the targets that load the input form, the toolkit's application object offscreen with every modal window
// unloaded as it opens.
namespace fuzz {

// Puts the data folder back (Data_folder), resets the program's state and starts the program in it again. The
// first call with `fenster` makes the application object.
void Program_started(bool fenster = false);

}  // namespace fuzz
