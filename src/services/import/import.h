#pragma once

#include <QString>

namespace kovanta {

struct Context;
class ImportSource;

/// The one-off import of dispatchers, countries, partners and orders from an office's previous programs.
/// It replaces what those tables hold, after asking. When it answers false it has said why and changed nothing.
class Import
{
public:
    explicit Import(Context& context) : m_context(context) {}

    /// Asks for the folder and for the kind of its files.
    bool Import_Dat();
    /// From dBase tables in code page 852.
    bool Import_DBF(const QString& folder);
    /// From the code lists and text exports of a FAND application, in code page 895.
    bool Import_Fand(const QString& folder);

private:
    bool run(ImportSource& source, const QString& folder);
    bool hasFiles(const ImportSource& source, const QString& folder);
    bool mayEmpty(const QStringList& tables);
    bool replaceTables(ImportSource& source);

    Context& m_context;
};

} // namespace kovanta
