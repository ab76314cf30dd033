#pragma once

#include <QStringList>

namespace kovanta {
struct Context;
}

namespace kovanta::dormant {

/// `posta` and `posta1`, the older mail senders: one message at a time, handed to the program's mail hand-off. The
/// mail-client file decides the way: the Outlook way, or else the MAPI way, which opens a draft with no copy.
class Posta
{
public:
    enum class Kind {
        Posta,  ///< the Outlook way opens a draft too
        Posta1, ///< the Outlook way sends at once
    };

    /// Reads `MAIL.CFG` of the working folder.
    Posta(Context& context, Kind kind);

    QString from; ///< kept; the hand-off fills in the sender
    QString to;
    QString cc; ///< the Outlook way only
    QString subject;
    QString body;
    QString att_path; ///< the folder in front of every attachment name; empty when they are whole paths
    int att_nr = 0;
    QStringList attachments;
    bool outlook = false;

    /// Empties the message for the next one.
    void new_();
    void att_add(const QString& path);
    /// False, after a message, when the hand-off did not take it.
    bool send();

private:
    bool sendTheOutlookWay();
    bool sendTheMapiWay();
    QStringList attachmentPaths() const;

    Context& m_context;
    Kind m_kind;
};

} // namespace kovanta::dormant
