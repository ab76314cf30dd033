/*
 * Asks the tax administration's SOAP service about the listed VAT numbers and turns its XML
 * answers into rows of two cursors. Numbers gather in `pole_dic`, of which the first `pocet_dic`
 * entries count; `Overit` empties the cursors and sends the list batch by batch, with
 * `vysledek_xml` carrying the answer from the sending step to `rozeber_xml`. The account lookups
 * read the rows left by the last check, so one must have run before them. `zobraz_msg` goes the
 * whole way for a single number and words the outcome for the user.
 */
#include "dormant/vat_payers/overeni_dic.h"

#include "app/core/context.h"
#include "platform/files/files.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kovanta::dormant {
namespace {

using namespace std::chrono_literals;

constexpr auto failedBatch = "Nepodařilo se ověřit spolehlivost plátců.";
constexpr auto envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

Rows payerRows()
{
    return Rows(
        {Field::number("cislofu", 3), Field::text("dic", 14), Field::text("nespoleh", 20), Field::date("datum_zv")});
}

// A row carries either the three numbers or `ucet_nes`. Readers tell the two kinds apart by
// whether `ucet_nes` is empty, so a standard account must leave it blank.
Rows accountRows()
{
    return Rows({Field::text("dic", 14), Field::number("predcis", 10), Field::number("ucet", 12),
                 Field::number("banka", 5), Field::text("ucet_nes", 34), Field::date("datum_zv")});
}

/// Without "CZ" in any case, at most ten characters, trimmed.
QString withoutPrefix(const QString& dic)
{
    return dic.startsWith("CZ", Qt::CaseInsensitive) ? dic.mid(2, 10).trimmed() : dic.trimmed();
}

QByteArray request(const QStringList& numbers)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeNamespace(envelopeNamespace, "soapenv");
    xml.writeStartElement(envelopeNamespace, "Envelope");
    xml.writeStartElement(envelopeNamespace, "Body");
    // The request and its numbers stand in the service's namespace, declared as the default on the request.
    xml.writeStartElement("StatusNespolehlivyPlatceRequest");
    xml.writeDefaultNamespace(OvereniDic::serviceNamespace);
    for (const QString& number : numbers)
        xml.writeTextElement("dic", number);
    xml.writeEndDocument();
    return body;
}

qint64 number(const QXmlStreamAttributes& attributes, const QString& name)
{
    // A missing attribute or one that is no number gives 0, which for an account prefix means the
    // same as having none.
    return attributes.value(name).trimmed().toLongLong();
}

/// What one answer holds, read in full before anything goes into the cursors.
struct Answer
{
    struct Account
    {
        qint64 prefix = 0, number = 0, bank = 0;
        QString nonStandard;
        QDate published;
    };
    struct Payer
    {
        qint64 office = 0;
        QString dic, reliability;
        QDate published;
        std::vector<Account> accounts;
    };

    // Walks the start tags once, without a stack: an account belongs to the payer read last, and
    // the number inside it to the account read last. The checks for empty vectors keep `back()`
    // from being called on nothing. False means a fault, broken XML or a document without the
    // response element; the members may then be partly filled.
    bool read(const QByteArray& text)
    {
        QXmlStreamReader xml(text);
        bool inResponse = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The local name, so the prefix that the service chooses for its elements does not
            // matter.
            const auto name = xml.name();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"Fault")
                return false;
            if (name == u"StatusNespolehlivyPlatceResponse")
                inResponse = true;
            else if (name == u"status" && inResponse && attributes.hasAttribute("statusCode")) {
                // A status that names no code is none: its text and date stay as for a missing one.
                hasStatus = true;
                code = int(number(attributes, "statusCode"));
                text_ = attributes.value("statusText").toString();
                generated = OvereniDic::vrat_datum(attributes.value("odpovedGenerovana").toString());
            } else if (name == u"statusPlatceDPH" && inResponse)
                payers.push_back({number(attributes, "cisloFu"),
                                  attributes.value("dic").toString().trimmed(),
                                  attributes.value("nespolehlivyPlatce").toString(),
                                  OvereniDic::vrat_datum(attributes.value("datumZverejneniNespolehlivosti").toString()),
                                  {}});
            else if (name == u"ucet" && !payers.empty())
                payers.back().accounts.push_back(
                    {.published = OvereniDic::vrat_datum(attributes.value("datumZverejneni").toString())});
            else if (name == u"standardniUcet" && !payers.empty() && !payers.back().accounts.empty()) {
                Account& account = payers.back().accounts.back();
                account.prefix = number(attributes, "predcisli");
                account.number = number(attributes, "cislo");
                account.bank = number(attributes, "kodBanky");
            } else if (name == u"nestandardniUcet" && !payers.empty() && !payers.back().accounts.empty())
                payers.back().accounts.back().nonStandard = attributes.value("cislo").toString();
        }
        // Text cut off in the middle also sets the reader's error, so half an answer is not taken
        // for a short one.
        return !xml.hasError() && inResponse;
    }

    bool hasStatus = false;
    // Stays at 9 when no usable status arrives. `rozeber_xml` accepts only 0, so a missing status
    // counts as a failed check.
    int code = 9;
    QString text_ = "ověření se nezdařilo";
    QDate generated;
    std::vector<Payer> payers;
};

} // namespace

OvereniDic::OvereniDic(Context& context, DataSession& session) : m_context(context), m_session(session)
{
    const KeepSelection keep(session);
    for (const QString alias : {"xPlatci", "xPl_ucty"})
        session.close(alias);
    session.adopt(std::make_unique<Cursor>(payerRows()), "xPlatci").setOrder({{"dic"}});
    session.adopt(std::make_unique<Cursor>(accountRows()), "xPl_ucty").setOrder({{"dic"}});
}

void OvereniDic::pridej_dic(const QString& dic)
{
    // Whole numbers are compared: 12345678 is another payer than 123456789.
    const QString number = withoutPrefix(dic);
    if (pole_dic.mid(0, pocet_dic).contains(number))
        return;
    // Entries past `pocet_dic` are cut off before appending, so the new number lands at index
    // `pocet_dic`: with a count of 2 and five entries, the list becomes three long and the count
    // 3.
    pole_dic = pole_dic.mid(0, pocet_dic) << number;
    ++pocet_dic;
}

void OvereniDic::emptyCursors()
{
    payers().requery([] { return payerRows(); });
    accounts().requery([] { return accountRows(); });
}

bool OvereniDic::Overit()
{
    m_toldUnkept = false;
    emptyCursors();
    if (pocet_dic == 0)
        return false;
    // Positions count from 1. With 250 numbers the batches begin at 1, 101 and 201; the first
    // failure ends the loop and leaves later batches unsent.
    for (int first = 1, batch = 1; first <= pocet_dic; first += batchSize, ++batch)
        if (!Nacti_100Dic(first) || !rozeber_xml(batch))
            return false;
    return true;
}

bool OvereniDic::Nacti_100Dic(int first)
{
    // The last batch takes what is left: for 250 numbers and position 201, min(100, 50) gives 50,
    // taken from index 200.
    return send(pole_dic.mid(first - 1, std::min(batchSize, pocet_dic - first + 1)));
}

bool OvereniDic::Nacti_xml()
{
    emptyCursors();
    return send(pole_dic.mid(0, pocet_dic));
}

QString OvereniDic::address() const
{
    return test ? m_context.setting(testServiceKey) : m_context.setting(serviceKey, defaultService);
}

bool OvereniDic::send(const QStringList& numbers)
{
    if (test)
        m_context.prompts.note("test");
    const QUrl url(address());
    HttpAnswer answer;
    // Without a test address of its own a test run would ask the real service.
    if (url.isValid() && !url.isEmpty()) {
        HttpRequest http{.url = url, .contentType = "text/xml; charset=utf-8", .body = request(numbers)};
        http.headers = {{"SOAPAction", soapAction}};
        http.timeLimit = 30s;
        answer = m_context.desktop.http(http);
    }
    vysledek_xml = QString::fromUtf8(answer.body);
    if (!answer.isOk()) {
        m_context.prompts.stop(failedBatch);
        return false;
    }
    return true;
}

void OvereniDic::keepAnswer(int batch)
{
    try {
        const QString folder = m_context.paths.resolve("webservice");
        makeFolder(folder);
        const QString stamp = m_context.desktop.now().toString("yyyyMMddHHmmss");
        // The batch number keeps apart answers that arrive within the same second, since the stamp
        // goes no finer.
        writeFile(folder + "/navrat" + stamp + '_' + QString::number(batch) + ".xml", vysledek_xml.toUtf8());
    } catch (const Error& error) {
        // Keeping the answer is a record for later; the check goes on without it.
        if (!std::exchange(m_toldUnkept, true))
            m_context.prompts.warn("Odpověď služby se nepodařilo uložit. " + error.message());
    }
}

bool OvereniDic::rozeber_xml(int batch)
{
    // Kept before parsing, so an answer that cannot be read is on disk too.
    if (ulozit_xml)
        keepAnswer(batch);
    Answer answer;
    const bool read = answer.read(vysledek_xml.toUtf8());
    statusCode = answer.code;
    statustext = answer.text_;
    odpovedgen = answer.generated;
    // A fault and a page that is not the service's answer are no answer.
    if (!read) {
        m_context.prompts.stop(failedBatch);
        return false;
    }
    for (const Answer::Payer& payer : answer.payers) {
        // Accounts are tied to their payer by `dic` alone, so a payer without a number is left out
        // together with its accounts.
        if (payer.dic.isEmpty())
            continue;
        // The date tells when unreliability was published, so it is kept only with the answer ANO;
        // otherwise the column gets a null date.
        payers().append({{"cislofu", payer.office},
                         {"dic", payer.dic},
                         {"nespoleh", payer.reliability},
                         {"datum_zv", payer.reliability == u"ANO" ? payer.published : QDate()}});
        for (const Answer::Account& account : payer.accounts)
            if (!account.nonStandard.isEmpty())
                accounts().append(
                    {{"dic", payer.dic}, {"ucet_nes", account.nonStandard}, {"datum_zv", account.published}});
            else
                accounts().append({{"dic", payer.dic},
                                   {"predcis", account.prefix},
                                   {"ucet", account.number},
                                   {"banka", account.bank},
                                   {"datum_zv", account.published}});
    }
    // A status of a stop or an outage, or none, tells that the check did not go through, whatever payers came.
    if (statusCode != 0) {
        m_context.prompts.stop(failedBatch);
        return false;
    }
    return true;
}

// Splits an account written as prefix-account/bank, the bank being the last four characters.
// "19-1234567890/0100" gives 19, 1234567890 and 100.
void OvereniDic::rozloz_ucet(const QString& account)
{
    // Zeroed first, so text without a slash before its last four characters leaves three zeros,
    // which `Over_ucet` refuses.
    lnpredcisli = lnUcet = lnBanka = 0;
    QString text = account.trimmed();
    if (text.size() < 5 || text[text.size() - 5] != u'/')
        return;
    lnBanka = text.right(4).toLongLong();
    text.chop(5);
    // A hyphen with exactly three characters behind it is read as a mere separator inside the
    // account: "123456-789/0100" becomes account 123456789 with no prefix.
    if (text.size() >= 4 && text[text.size() - 4] == u'-')
        text.remove(text.size() - 4, 1);
    if (const auto hyphen = text.indexOf(u'-'); hyphen >= 0) {
        lnpredcisli = text.left(hyphen).toLongLong();
        lnUcet = text.mid(hyphen + 1).toLongLong();
    } else if (text.size() > 10) {
        // Without a hyphen the last ten digits are the account and what precedes them is the
        // prefix: "191234567890" gives 19 and 1234567890.
        lnpredcisli = text.left(text.size() - 10).toLongLong();
        lnUcet = text.right(10).toLongLong();
    } else
        lnUcet = text.toLongLong();
}

// Compares numbers, not text, so leading zeros make no difference. It looks through the whole
// cursor without regard to `dic`, so the result speaks of one payer only after a check of one
// number.
bool OvereniDic::Over_ucet(const QString& account)
{
    rozloz_ucet(account);
    if (lnUcet == 0 || lnBanka == 0)
        return false;
    const Rows rows = accounts().all();
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].integer("ucet") == lnUcet && rows[row].integer("predcis") == lnpredcisli
            && rows[row].integer("banka") == lnBanka && rows[row].text("ucet_nes").isEmpty())
            return true;
    return false;
}

// Begins each account with a line break, so that the list can follow a heading. As a side effect
// it sets `ucet1` to the first standard account if `ucet1` was empty.
QString OvereniDic::accountList()
{
    QString list;
    const Rows rows = accounts().all();
    for (int row = 0; row < rows.size(); ++row) {
        const Row account = rows[row];
        if (!account.text("ucet_nes").isEmpty()) {
            list += "\nNestand. " + account.text("ucet_nes");
            continue;
        }
        // The bank code was stored as a number and gets its leading zeros back: 100 is written
        // 0100.
        QString written = QString::number(account.integer("ucet")) + '/'
                          + QString::number(account.integer("banka")).rightJustified(4, u'0');
        if (account.integer("predcis") != 0)
            written.prepend(QString::number(account.integer("predcis")) + '-');
        if (ucet1.isEmpty())
            ucet1 = written;
        list += '\n' + written;
    }
    return list;
}

void OvereniDic::zobraz_msg(const QString& dic, const QString& account)
{
    const KeepSelection keep(m_session);
    // Numbers listed earlier are dropped, so that the first payer row answers for the number asked
    // about here.
    pocet_dic = 0;
    pole_dic.clear();
    ucet1.clear();
    Prompts& prompts = m_context.prompts;
    if (!dic.startsWith("CZ", Qt::CaseInsensitive)) {
        prompts.stop("Chybné DIČ - nezačíná CZ.");
        return;
    }
    pridej_dic(dic);
    // A good status without a payer is a failure here too; reading the first row below relies on
    // this check.
    if (!Overit() || payers().isEmpty()) {
        prompts.stop("Oveření se nezdařilo.");
        return;
    }
    const Rows answered = payers().all();
    const Row payer = answered[0];
    const QString answer = payer.text("nespoleh").trimmed();
    if (answer == u"ANO")
        prompts.warn("NESPOLEHLIVÝ PLÁTCE!\nDatum zveřejnění nespolehlivosti: "
                     + payer.date("datum_zv").toString("dd.MM.yyyy"));
    else if (answer == u"NE") {
        if (!account.trimmed().isEmpty() && Over_ucet(account))
            prompts.inform("Plátce i jeho účet je v pořádku.");
        else
            prompts.inform("Plátce je ověřen jako SPOLEHLIVÝ, zveřejněné účty:" + accountList());
    } else if (answer == u"NENALEZEN")
        prompts.warn("NENALEZEN - asi není plátce DPH.");
    else
        prompts.warn("Stav: " + answer);
}

// Takes the first ten characters, so a time or zone behind the day is ignored; empty or malformed
// text gives a null date.
QDate OvereniDic::vrat_datum(const QString& text)
{
    return QDate::fromString(text.trimmed().left(10), "yyyy-MM-dd");
}

QString OvereniDic::Vrat_element(const QString& name, const QString& text, int occurrence)
{
    if (name.isEmpty() || occurrence < 1)
        return {};
    // The name must end where the tag's name ends: <ucet is not <ucetni.
    const QRegularExpression start("<" + QRegularExpression::escape(name) + "(?=[\\s/>])");
    qsizetype from = -1;
    // `occurrence` counts down with each start tag found. Asking for the third of two leaves it at
    // 1, which the check below turns into an empty result.
    for (QRegularExpressionMatchIterator found = start.globalMatch(text); found.hasNext() && occurrence > 0;
         --occurrence)
        from = found.next().capturedStart();
    if (occurrence > 0 || from < 0)
        return {};
    // The start tag ends at the first ">" outside a quoted value: XML need not escape one inside it.
    qsizetype tagEnd = from;
    // `quote` holds the quotation mark that is open, or null outside a value. In b="x>y"> the
    // first > is passed over because the mark is still open.
    for (QChar quote; tagEnd < text.size() && (!quote.isNull() || text[tagEnd] != u'>'); ++tagEnd)
        if (text[tagEnd] == quote)
            quote = QChar();
        else if (quote.isNull() && (text[tagEnd] == u'"' || text[tagEnd] == u'\''))
            quote = text[tagEnd];
    if (tagEnd == text.size())
        return {};
    // A tag that closes itself has no end tag following it: an end tag further on belongs to a later element.
    if (text[tagEnd - 1] == u'/')
        return {};
    const QString endTag = "</" + name + ">";
    const qsizetype end = text.indexOf(endTag, tagEnd);
    return end < 0 ? QString() : text.mid(from, end + endTag.size() - from);
}

QString OvereniDic::vrat_tag(const QString& attribute, const QString& text)
{
    if (attribute.isEmpty())
        return {};
    // A whole attribute name, after a blank: cislo= is not predcislo=.
    const QRegularExpression named("(?<=\\s)" + QRegularExpression::escape(attribute) + "=\"([^\"]*)\"");
    const QRegularExpressionMatch found = named.match(text);
    if (!found.hasMatch())
        return {};
    // The answer writes its characters as XML does: &amp; is "&".
    QXmlStreamReader value("<a v=\"" + found.captured(1) + "\"/>");
    // The captured value holds no double quote, so it fits into the small element. If that does
    // not parse, for instance because of a bare &, the raw text is returned.
    return value.readNextStartElement() ? value.attributes().value("v").toString() : found.captured(1);
}

} // namespace kovanta::dormant
