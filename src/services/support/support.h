#pragma once

// What an office does to get help from those who look after the program.
namespace kovanta {

struct Context;

/// After a question, packs the workstations' program logs and offers them as a mail.
void mailProgramLogs(Context& context);

/// Downloads the remote-support program and starts it, provided that its publisher has signed it.
/// kovanta.ini names the server's folder (`support/folder`) and the publisher (`support/publisher`).
void startRemoteSupport(Context& context);

} // namespace kovanta
