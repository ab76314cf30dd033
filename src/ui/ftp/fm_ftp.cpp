/*
 * Shows the progress of a transfer that runs in the same thread as the window. The constructor
 * shows the window without blocking, the transfer then reports through `zapis` and `showStatus`,
 * which let it repaint, and `waitUntilClosed` finally turns it into a modal dialog that the user
 * closes.
 */
#include "ui/ftp/fm_ftp.h"

#include "ui/ftp/tq_status.h"
#include "ui/look.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScreen>

namespace kovanta {
namespace {

QIcon iconOf(TransferView::Picture picture)
{
    if (picture == TransferView::Picture::UnderWay)
        return icon("view-refresh");
    return icon(picture == TransferView::Picture::Success ? "emblem-success" : "emblem-error");
}

} // namespace

FmFtp::FmFtp(Context& context)
    : Dialog(context, "fmftp", "Odeslání dat na FTP / Stažení dat z FTP"), m_list(new QListWidget),
      m_status(new TqStatus(2))
{
    m_list->setObjectName("seznam");
    m_list->setAccessibleName("Přenášené soubory");
    m_status->setPicture(icon("network-connect"));
    setContent(Column{
        sized(m_list, 1, 1),
        Line{Stretch{},
             button("Zavřít", "window-close", [this] { accept(); }).enabledIf([this] { return m_finished; })},
        wide(m_status),
    });
    setPreferredSize(600, 340);
    setWindowModality(Qt::NonModal);
    refresh();
    resize(preferredSize());
    move(screen()->availableGeometry().center() - rect().center());
    show();
}

void FmFtp::zapis(bool isNew, const QString& text, Picture picture)
{
    // A file's line is replaced by its newer state, for instance under way by success. On an empty
    // list nothing is taken and deleting null does nothing.
    if (!isNew)
        delete m_list->takeItem(m_list->count() - 1);
    m_list->setCurrentItem(new QListWidgetItem(iconOf(picture), text, m_list));
    showStatus(1, text);
}

void FmFtp::showStatus(int section, const QString& text)
{
    m_status->zapis(section, text);
    // The transfer runs in this thread, so the window is painted only here, between files.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FmFtp::waitUntilClosed()
{
    m_finished = true;
    // Qt applies a new modality only to a hidden window; `exec` shows it again.
    hide();
    setWindowModality(Qt::ApplicationModal);
    exec();
}

OpenTransferView transferWindow(Context& context)
{
    // The context is held by reference and must outlive the returned function.
    return [&context] { return std::make_unique<FmFtp>(context); };
}

} // namespace kovanta
