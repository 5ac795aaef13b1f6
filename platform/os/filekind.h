#pragma once

namespace Platform {

// What a written file is to its user, which decides the mode it gets.
enum class FileKind {
    // A file the user names (an export, a PDF, a backup, a language file): it keeps its mode
    // and owner when it exists, and a new one gets the mode the user's umask leaves of 0666,
    // as a plain write gives it.
    UserNamed,
    // The program's own data (the store's archive, settings holding secrets, autobackups,
    // files the program names under its data folders): the user's alone, mode 0600, whatever
    // an older file had.
    Private,
};

} // namespace Platform
