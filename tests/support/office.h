#pragma once

#include "app/core/context.h"
#include "support/printers.h"
#include "support/scripted.h"
#include "support/scripted_printing.h"

#include <QTemporaryDir>

namespace kovanta {

/// Whether this test run is the one for PostgreSQL.
bool onPostgreSql();

/// A throw-away working folder with an empty database, on the engine that the test run is for.
class Office
{
public:
    enum class Contents { EmptyDatabase, NoDatabase };

    explicit Office(Contents contents = Contents::EmptyDatabase);
    ~Office();

    QString folder() const { return m_folder.path(); }
    DatabaseLocation location() const;
    /// On a server only: with false it drops the connections to this office and refuses new ones.
    void admitConnections(bool admit) const;

private:
    QTemporaryDir m_folder;
    QString m_serverDatabase;
};

/// One running program in an office: database open, user 1 logged in as administrator with every right.
struct Workstation
{
    explicit Workstation(const Office& office) : Workstation(office.folder()) {}
    /// In the working folder of an office that another process has made.
    explicit Workstation(const QString& folder);

    ScriptedPrompts prompts;
    ScriptedDesktop desktop;
    ScriptedPrinting printing;
    Context context;
};

/// The fixture of tests without windows. A second workstation is `Workstation other(office)`.
class OfficeTest : public testing::Test
{
protected:
    Office office;
    Workstation station{office};
    ScriptedPrompts& prompts = station.prompts;
    ScriptedDesktop& desktop = station.desktop;
    ScriptedPrinting& printing = station.printing;
    Context& context = station.context;
    Database& db = context.db;
};

} // namespace kovanta
