#pragma once
// The refrigerant routines and the climate routines keep copies of the language texts they show; this
// hands them the texts of the language now loaded, and the toolkit's own dialogs take up the language.
// Run by every loader that fills one of those texts and by the settings reads, which may change the
// language code.

namespace shell {

void Sprachtexte_weitergeben();

}  // namespace shell
