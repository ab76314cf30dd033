#pragma once

#include "partners/rules/settings_edit.h"
#include "ui/form/builder.h"

namespace kovanta {

/// The eight pages of the settings window, all over the one firm that is shown.
class SettingsPages : Builder
{
public:
    SettingsPages(Window& window, SettingsEdit& settings) : Builder(window), m_settings(settings), firm(settings.firm)
    {
    }

    // general_page.cpp
    Item general();
    Editor& firstBox() const { return *m_firstBox; }
    // text_pages.cpp
    Item orderTexts();
    Item invoiceTexts();
    // switch_pages.cpp
    Item other(QString& logMailbox);
    Item further();
    Item mandatoryFields();
    // look_pages.cpp
    Item pictures();
    Item colours();

private:
    Item identity();
    Item registeredOffice();
    Item numbering();
    Item vatRates();
    Item percent(Editor& box);
    Item languageList(int& language, const QString& name);
    /// A memo in the chosen language; the fields are the standard, the German and the English one.
    Editor& inLanguage(const int& language, const QString& caption, const QStringList& fields);
    /// A path that is only shown, with the button " Vyhledat" beside it.
    /// `forget` runs on a right click in the box, and on Del on the button.
    Item pathRow(Editor& box, Action browse, Action forget = {}, const QString& hint = {});
    void browse(QString& path, const FileRequest& request);
    Item colourRow(const QString& caption, qint64& colour, const QString& name);

    SettingsEdit& m_settings;
    DodRow& firm;
    Editor* m_firstBox = nullptr;
    int m_orderLanguage = 0;
    int m_invoiceLanguage = 0;
};

} // namespace kovanta
