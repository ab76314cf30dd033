#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/print/printing.h"
#include "app/core/prompts.h"

#include <QStringList>

namespace kovanta {

/// A mail with files on its way to the user's mail program: the rules behind `fm_mail`.
/// Fill it and call `offer`.
class MailOut
{
public:
    /// What a mail works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Prompts& prompts;
        Desktop& desktop;
        const Paths& paths;
        Printing& printing;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : prompts(from.prompts), desktop(from.desktop), paths(from.paths), printing(from.printing)
        {
        }
    };

    /// Reads the workstation's MAIL.CFG.
    explicit MailOut(const Uses& uses);

    /// The path may be relative to the working folder.
    void att_add(const QString& path) { att_files.append(path); }
    /// Shows the mail dialog, or hands the mail over directly when the user does not want to see it.
    /// False when a hand-over failed; dropping the mail is no failure.
    bool offer();
    /// Hands the mail over, to be sent `atOnce` or as a draft. Tells the user of missing files and of a failure.
    bool send(bool atOnce = false);
    /// Writes MAIL.CFG and tells the user how that went.
    void saveSettings() const;

    QString addr_to;
    QString subject;
    QString text;
    QStringList att_files;
    /// Kept in MAIL.CFG; both choices lead to the same mail program.
    bool outlook = false;
    bool nezobrazovat = false;

private:
    QStringList existingAttachments() const;

    Uses m_uses;
    bool m_failed = false;
};

} // namespace kovanta
