#pragma once

#include "platform/report/report_data.h"

#include <QStringList>

namespace kovanta {

/// What `tq.tiskw` is asked to print: `tq.tiskw({"REPORTS\\RSTATY", {rows}})`.
struct PrintJob
{
    /// The layout's path without extension. With "!" or "\" in front the report is printed at once, without the dialog.
    QString prikaz;
    ReportData data;

    /// A path without extension. At once: the report goes into this PDF file. In the dialog: the name offered.
    QString xx_SOUBOR;
    /// At once: the PDF file is mailed to this address. In the dialog: the recipient of an export.
    QString xx_MAIL;
    /// At once: the mail's subject; empty gives the file's name.
    QString lcSubject;
    /// Further files for the mail; those that do not exist are left out.
    QStringList laPrilohy;
    /// At once: the mail leaves without being shown.
    bool llOdeslat_Mail_Bez_Zobrazeni = false;
    /// At once: the pages are added to the end of the PDF file when it exists.
    bool llPripojitNaKonec = false;

    /// Empty: the printer that the user chose last.
    QString lcTiskarna;
    int lnKopie = 1;
    /// Labels are always printed whole.
    bool if_label = false;
};

} // namespace kovanta
