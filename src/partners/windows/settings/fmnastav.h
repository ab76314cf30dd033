/*
 * Declares the settings window, which ties the edited firms, the FTP settings and the pages over
 * them together.
 */
#pragma once

#include "partners/rules/settings_edit.h"
#include "partners/windows/settings/settings_pages.h"
#include "services/ftp/ftp_settings.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The settings of the own firms.
class FmNastav : public CardWindow
{
public:
    explicit FmNastav(Workspace& workspace);

private:
    Item firmBar();
    void addFirm();
    void removeFirm();
    bool hasChanges() override { return m_settings.hasChanges(); }
    bool store() override { return m_settings.store(); }
    bool ulozeni_dat(Ending ending) override;

    // Has to stay declared before m_pages, which is built with a reference to it.
    SettingsEdit m_settings;
    FtpSettings m_ftp;
    SettingsPages m_pages;
    QTabWidget* m_pageFrame = nullptr;
};

} // namespace kovanta
