#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/print/printing.h"
#include "app/core/prompts.h"

// What an office does to get help from those who look after the program.
namespace kovanta {

/// What the mail of the program logs and the remote support work with. It is made from anything that has these members,
/// such as the workstation.
struct SupportUses
{
    Prompts& prompts;
    Desktop& desktop;
    const Paths& paths;
    Printing& printing;

    template <class From>
    SupportUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : prompts(from.prompts), desktop(from.desktop), paths(from.paths), printing(from.printing)
    {
    }
};

/// After a question, packs the workstations' program logs and offers them as a mail.
void mailProgramLogs(const SupportUses& uses);

/// Downloads the remote-support program and starts it, provided that its publisher has signed it.
/// kovanta.ini names the server's folder (`support/folder`) and the publisher (`support/publisher`).
void startRemoteSupport(const SupportUses& uses);

} // namespace kovanta
