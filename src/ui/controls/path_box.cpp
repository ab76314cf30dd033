/*
 * Edits a path held by the caller, typed or picked in a folder dialog, and shortens it once it is
 * known to exist. Leaving a filled box runs checkFolder() or checkFile(), depending on whether a
 * file name was given; both end in shorten(), which uses mincesta(). The button goes through
 * browse(), which calls mincesta() directly. A path that fails its check stays as it was.
 */
#include "ui/controls/path_box.h"

namespace kovanta {

PathBox::PathBox(Window& window, QString& path, QString tq_soubor)
    : Compound(window), m_path(path), m_file(std::move(tq_soubor))
{
    named("tq_getdir").label("Zadejte cestu:");
}

Item PathBox::content()
{
    // Every box that holds text is checked when it is left, also one that the user only passed through; only what he
    // changed is shortened, so that a "\\" that he did not touch stays as it is.
    m_box = &field(m_path, Field::memo("cesta")).lines(1).hint(std::exchange(m_hint, {})).onLeave([this] {
        if (!m_path.trimmed().isEmpty())
            m_file.isEmpty() ? checkFolder() : checkFile();
    });
    return Line{*m_box, button("...", {}, [this] { browse(); }).notInTabOrder()};
}

// With the working folder /data/app, the folder /data/app/tisk becomes "tisk/", while /tmp becomes
// "/tmp/", since "../../tmp" is longer. A tie keeps the absolute form.
QString PathBox::mincesta(const QString& path) const
{
    const QString absolute = context().paths.resolve(path.trimmed());
    const QString relative = QDir(context().paths.working).relativeFilePath(absolute);
    const QString shortest = relative.size() < absolute.size() ? relative : absolute;
    return QFileInfo(absolute).isDir() && !shortest.endsWith(u'/') ? shortest + u'/' : shortest;
}

void PathBox::checkFile()
{
    const Paths& paths = context().paths;
    // A path that already contains the file name, in whatever case, is taken whole; otherwise the
    // text is a folder and the name is appended.
    const QString file = m_path.contains(m_file, Qt::CaseInsensitive) ? paths.resolve(m_path.trimmed())
                                                                      : paths.in(m_path.trimmed(), m_file);
    if (QFileInfo(file).isFile())
        shorten(file);
    else
        prompts().note("Soubor se na zadané cestě nenachází.");
}

void PathBox::checkFolder()
{
    const QString folder = context().paths.resolve(m_path.trimmed());
    if (!QFileInfo(folder).isDir()) {
        if (!context().tq.jistota("Požadovaný adresář neexistuje.#Má se vytvořit ?"))
            return;
        if (!QDir().mkpath(folder))
            return context().tq.oznam("Adresář " + m_path.trimmed() + " nelze vytvořit.");
    }
    // By now the folder exists, so mincesta() sees a directory and adds the closing slash.
    shorten(folder);
}

void PathBox::shorten(const QString& path)
{
    if (m_path != m_box->entryValue().text())
        m_path = mincesta(path);
}

void PathBox::browse()
{
    const QString folder =
        prompts().chooseFile({FileRequest::Purpose::Folder, "Zvolte adresář", context().paths.resolve(m_path)});
    if (!folder.isEmpty()) {
        const QString path = context().paths.in(folder, m_file);
        if (QFileInfo::exists(path))
            m_path = mincesta(path);
        else
            prompts().note("Požadovaný soubor se na zadané cestě nenachází.");
    }
    m_box->focus();
}

} // namespace kovanta
