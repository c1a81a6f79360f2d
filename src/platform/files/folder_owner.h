#pragma once
// Who decides whether the program writes somewhere, beyond the permissions: the administrator, whom no permission
// stops, writes only what is its own, so that no user finds files of the administrator's in her folders; and a
// folder the program keeps read-only for the whole run (the installation for every user) is written by no one.
#include <optional>
#include <string>

namespace files {

// For a process of the administrator: the user id of another user who owns the path (a file or folder), or the folder
// it lies in, or for a path that does not exist the nearest folder above it that does. None for a process of any
// other user, and for what is the administrator's own.
std::optional<unsigned> Fremder_Eigentuemer(const std::string& pfad);

// The login name of a user id; the number itself for an id the system does not name.
std::string Benutzername(unsigned uid);

// The owner of an existing file or folder when it is not the user the process runs as; none otherwise.
std::optional<std::string> Anderer_Eigentuemer(const std::string& pfad);

// Keeps the folder read-only for the rest of the run: nothing in it is written, replaced or deleted.
void Nur_lesen_halten(const std::string& ordner);

// True when the path is the folder kept read-only or lies in it.
bool Nur_lesen_gehalten(const std::string& pfad);

}  // namespace files
