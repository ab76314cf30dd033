#pragma once

#include "services/ftp/transfer_view.h"
#include "ui/base/dialog.h"

class QListWidget;

namespace kovanta {

class TqStatus;

/// The window of an FTP folder transfer: a line with a picture for each file, and the time in the status bar.
class FmFtp : public Dialog, public TransferView
{
public:
    /// It shows at once, and takes no input until the transfer is over.
    explicit FmFtp(Context& context);

    void zapis(bool isNew, const QString& text, Picture picture) override;
    void showStatus(int section, const QString& text) override;
    void waitUntilClosed() override;

private:
    QListWidget* m_list;
    TqStatus* m_status;
    bool m_finished = false;
};

/// For `Ftp`, so that its folder transfers show this window.
OpenTransferView transferWindow(Context& context);

} // namespace kovanta
