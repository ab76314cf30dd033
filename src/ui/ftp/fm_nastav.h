#pragma once

#include "services/ftp/ftp_settings.h"
#include "ui/form/builder.h"

// The name of the settings window is nearly the same, hence the library's own namespace.
namespace kovanta::tq_www {

/// A firm's addresses on the internet. The settings table has no such fields, so whoever shows the panel keeps them.
struct InternetAddresses
{
    QString dmail;
    QString dsmtp;
    QString dwww;
};

/// A panel of mail and FTP settings: `add<tq_www::FmNastav>(addresses, ftp)`.
class FmNastav : public Compound<FmNastav>
{
public:
    FmNastav(Window& window, InternetAddresses& addresses, FtpSettings& ftp);

private:
    Item content() override;

    InternetAddresses& m_addresses;
    FtpSettings& m_ftp;
};

} // namespace kovanta::tq_www
