#pragma once

#include <QStringList>

namespace kovanta {

/// Runs a Python program in the folder and returns what it printed; the test fails when the program does.
/// Python's libraries are the independent writers and judges of outside formats.
QString runPython(const QString& program, const QString& folder, const QStringList& arguments = {});

} // namespace kovanta
