#pragma once

#include <QString>

namespace kovanta {

/// The working folder and the path variables, which may be relative to it.
struct Paths
{
    QString working;
    QString ccfcis = "DATA\\";
    QString ccfuzi = "DATA\\UZIVATEL.DBF";
    QString ccfhlp = "HELP\\";
    QString ccfzal = "ZAL\\";
    QString ccfexe = "\\";
    QString ccfexp = "EXPORTY\\";
    QString ccfrep = "REPORTY\\";

    /// The absolute path of a file or folder, found whatever the case of its name.
    QString resolve(const QString& path) const;
    /// A value of the installation's kovanta.ini in the working folder, such as "services/rates".
    QString setting(const QString& key, const QString& fallback = {}) const;
    /// The same for a file in a folder, or for the folder itself when no name is given.
    QString in(const QString& folder, const QString& name = {}) const;
    QString data(const QString& name = {}) const { return in(ccfcis, name); }
    QString scratch(const QString& name = {}) const { return in("PRAC", name); }
    /// A file of a bare name, sought in the working, the scratch and the data folder. Empty when there is none.
    QString find(const QString& name) const;

    void trim();
    /// Takes the variables that icesty.cfg holds; the others stay.
    void restore();
    void save() const;
};

} // namespace kovanta
