/*
 * Checks the exact bytes that XmlWriter produces, first for single texts in several encodings and
 * then for the layout of whole elements. The expected bytes are those of Windows-1250, with a
 * numeric reference for characters the page lacks.
 */
#include "platform/xml/xml_writer.h"

#include <gtest/gtest.h>

namespace kovanta {
namespace {

struct Spelt
{
    QAnyStringView text;
    XmlSpelling spelling;
    QByteArray bytes;
};

QByteArray written(const Spelt& spelt)
{
    XmlWriter xml({}, {});
    xml.put("a", spelt.text, spelt.spelling);
    return xml.bytes();
}

TEST(XmlWriter, SpellsATextInTheCodePageWhateverItComesIn)
{
    // This string and the next are named because a Spelt only borrows its text; a temporary would
    // be gone before the loop reads it.
    const QString czech = "Příliš žluťoučký";
    // The noncharacter 0xffff becomes a blank, and the lone surrogate 0xd800 becomes the
    // replacement character, 65533.
    const QString unwritable = QString("x") + QChar(0xffff) + QChar(0xd800) + QChar(u'y');
    const Spelt cases[] = {
        {u"Žluť & <kůň>", {}, "\x8elu\x9d &amp; &lt;k\xf9\xf2&gt;"},
        {"Žluť & <kůň>", {}, "\x8elu\x9d &amp; &lt;k\xf9\xf2&gt;"},
        {QLatin1StringView("caf\xe9"), {}, "caf\xe9"},
        {"A&B \"C\"", {.blankAmpersands = true}, "A B \"C\""},
        // A character is what is cut, be it of two bytes or of two UTF-16 units.
        {czech, {.width = 5}, "P\xf8\xedli"},
        {"Příliš žluťoučký", {.width = 5}, "P\xf8\xedli"},
        {u"🚚x", {.width = 1}, "&#128666;"},
        {"🚚x €", {.width = 3}, "&#128666;x "},
        {"€ ø", {}, "\x80 &#248;"},
        // What XML cannot hold becomes a blank; layout characters are kept as references.
        {"a\x01"
         "b\tc\r\n",
         {},
         "a b&#9;c&#13;&#10;"},
        {unwritable, {}, "x &#65533;y"},
        {QUtf8StringView("\xff\xc3"
                         "a"),
         {},
         "&#65533;&#65533;a"},
        {"", {.width = 3}, ""},
    };
    for (const Spelt& spelt : cases)
        EXPECT_EQ(written(spelt), "<a>" + spelt.bytes + "</a>") << spelt.text.toString().toStdString();
}

TEST(XmlWriter, LaysOutElementsAndAttributes)
{
    XmlWriter indented("<?xml?>\r\n", {.indented = true});
    const QString value = "1 \"2\" & 3";
    indented.group("dat:pack", {{"id", value}, {"xmlns:dat", "urn:d"}, {"xmlns:inv", "urn:i"}}, [&] {
        // Each part of the path opens an element of its own inside the one before.
        indented.put("inv:x/typ:y", "z");
        // The width counts over the joined parts: Sklad, a blank, Jih and a blank make 10
        // characters, so the ampersand and the rest are cut.
        indented.putJoined("inv:name", {"Sklad", u" ", QString("Jih & Západ")}, {.width = 10, .blankAmpersands = true});
        indented.put("inv:empty");
    });
    EXPECT_EQ(indented.bytes(),
              "<?xml?>\r\n"
              "<dat:pack id=\"1 &quot;2&quot; &amp; 3\"\r\n\txmlns:dat=\"urn:d\"\r\n\txmlns:inv=\"urn:i\">\r\n"
              "\t<inv:x>\r\n\t\t<typ:y>z</typ:y>\r\n\t</inv:x>\r\n"
              "\t<inv:name>Sklad Jih </inv:name>\r\n"
              "\t<inv:empty></inv:empty>\r\n"
              "</dat:pack>\r\n");

    XmlWriter compact("<?xml?>", {.selfClosing = true});
    compact.group("a", [&] {
        compact.put("b");
        // Here both tags are written, even where put closes an empty element in itself.
        compact.putPair("c");
        compact.put("d", "e");
    });
    EXPECT_EQ(compact.bytes(), "<?xml?><a><b/><c></c><d>e</d></a>");
}

} // namespace
} // namespace kovanta
