#pragma once

#include "ui/form/builder.h"

namespace kovanta {

/// `tq_getdir`: the path of a folder, or of a certain file in one, typed ("cesta") or chosen with the button "...".
class PathBox : public Compound<PathBox>
{
public:
    /// `tq_soubor` is the file that must lie in the folder; empty when a folder is asked for.
    PathBox(Window& window, QString& path, QString tq_soubor = {});

private:
    Item content() override;
    /// The shortest way to write an existing path, relative to the working folder or not; a folder ends in "/".
    QString mincesta(const QString& path) const;
    void checkFile();
    void checkFolder();
    /// Writes the path its shortest way when the user changed the box.
    void shorten(const QString& path);
    void browse();

    QString& m_path;
    QString m_file;
    Editor* m_box = nullptr;
};

} // namespace kovanta
