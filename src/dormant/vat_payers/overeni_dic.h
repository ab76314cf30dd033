#pragma once

#include "data/data_session.h"

namespace kovanta {
struct Context;
}

namespace kovanta::dormant {

/// `OvereniDic`: checks Czech VAT numbers against the tax administration's register of VAT payers, and fills the
/// cursors `xPlatci` (one row per payer) and `xPl_ucty` (one row per published account) of the data session.
class OvereniDic
{
public:
    static constexpr auto serviceKey = "services/vatpayers";
    static constexpr auto testServiceKey = "services/vatpayers-test";
    static constexpr auto defaultService =
        "https://adisrws.mfcr.cz/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP";
    static constexpr auto serviceNamespace = "http://adis.mfcr.cz/rozhraniCRPDPH/";
    static constexpr auto soapAction = "http://adis.mfcr.cz/rozhraniCRPDPH/getStatusNespolehlivyPlatce";
    static constexpr int batchSize = 100;

    /// Opens both cursors anew, empty.
    OvereniDic(Context& context, DataSession& session);

    int pocet_dic = 0;
    QStringList pole_dic;
    bool test = false;       ///< ask the test service of `services/vatpayers-test`
    bool ulozit_xml = false; ///< keep every answer in the folder webservice
    QString vysledek_xml;
    int statusCode = 0;
    QString statustext;
    QDate odpovedgen;
    qint64 lnpredcisli = 0;
    qint64 lnUcet = 0;
    qint64 lnBanka = 0;
    QString ucet1;

    /// Lists a number once; "CZ" in front of it is dropped.
    void pridej_dic(const QString& dic);
    /// Sends every listed number, in batches, and reads the answers. False when a batch failed; the rows of the
    /// batches before it stay.
    bool Overit();
    /// Sends the batch that begins at the position (from 1); the answer goes to `vysledek_xml`.
    bool Nacti_100Dic(int first);
    /// Reads the answer in `vysledek_xml` into the cursors. False, with nothing added, when it is no answer of the
    /// service; false too, with its payers added, when it tells of a failure or carries no status (`statusCode` 9).
    /// With `ulozit_xml` it keeps the answer first; when that fails, the user is told and the answer is read still.
    bool rozeber_xml(int batch);
    /// Sends all listed numbers in one request, with the cursors emptied; does not read the answer.
    bool Nacti_xml();
    void rozloz_ucet(const QString& account);
    bool Over_ucet(const QString& account);
    /// Checks one payer, and the account when one is given, and tells the user.
    void zobraz_msg(const QString& dic, const QString& account = {});
    static QDate vrat_datum(const QString& text);
    /// The whole `occurrence`-th element of that name in the text (from 1), from its start tag to the end of its end
    /// tag; empty when there is no such element or its end tag does not follow, as for a tag that closes itself, whose
    /// attributes `vrat_tag` reads from the text.
    static QString Vrat_element(const QString& name, const QString& text, int occurrence = 1);
    /// The whole value of the first attribute of that name in the text, written name="value"; empty when none.
    static QString vrat_tag(const QString& attribute, const QString& text);

    Cursor& payers() const { return m_session.cursor("xPlatci"); }
    Cursor& accounts() const { return m_session.cursor("xPl_ucty"); }

private:
    void emptyCursors();
    bool send(const QStringList& numbers);
    QString address() const;
    void keepAnswer(int batch);
    QString accountList();

    Context& m_context;
    DataSession& m_session;
    bool m_toldUnkept = false; ///< that an answer could not be kept, once a check
};

} // namespace kovanta::dormant
