/*
 * Reads a layout from its pair of texts: the FRX holds the page setup and the FRT the bands,
 * styles and definitions. LayoutSource loads and stores the pair, and Layout::parse hands the FRT
 * to a Parser, which fills the layout statement by statement. Styles are replaced by their
 * properties as soon as they are met, so a style has to be defined above the line that uses it. A
 * `use` line reads its shared part on the spot with the same parser, so the styles and bands of
 * that part join those of the report.
 */
#include "platform/report/layout/layout.h"

#include "platform/files/files.h"
#include "platform/report/layout/page_setup.h"
#include "platform/report/layout/shorthands.h"

namespace kovanta {
namespace {

const QHash<QString, Band::Kind> bandKinds{
    {"background", Band::Kind::Background}, {"page-head", Band::Kind::PageHead},
    {"title", Band::Kind::Title},           {"column-head", Band::Kind::ColumnHead},
    {"group-head", Band::Kind::GroupHead},  {"detail", Band::Kind::Detail},
    {"group-foot", Band::Kind::GroupFoot},  {"summary", Band::Kind::Summary},
    {"page-foot", Band::Kind::PageFoot}};

const QHash<QString, Element::Kind> elementKinds{{"box", Element::Kind::Box},
                                                 {"row", Element::Kind::Row},
                                                 {"cell", Element::Kind::Cell},
                                                 {"picture", Element::Kind::Picture}};

class Parser
{
public:
    explicit Parser(Layout& layout) : m_layout(layout) {}

    void read(const QString& text, const QString& file)
    {
        for (const Statement& statement : readStatements(text, file))
            take(statement);
    }

private:
    void take(const Statement& statement)
    {
        if (statement.keyword == "table")
            std::ranges::for_each(bandsOfTable(statement), [this](const Statement& band) { addBand(band); });
        else if (bandKinds.contains(statement.keyword))
            addBand(statement);
        else if (statement.keyword == "use")
            use(nameIn(statement), statement.place);
        else if (statement.keyword == "style")
            defineStyle(nameIn(statement), statement);
        else if (statement.keyword == "let")
            m_layout.definitions.push_back({nameIn(statement).toLower(), textOf(statement), statement.place});
        else
            statement.place.fail("Neznámý příkaz „" + statement.keyword + "“.");
    }

    static QString nameIn(const Statement& statement)
    {
        // A word with an equals sign is a property, so it cannot be the missing name.
        if (statement.words.isEmpty() || statement.words.first().contains(u'='))
            statement.place.fail("Za slovem " + statement.keyword + " chybí jméno.");
        // Only bands hold other elements. For the rest the error points to the first indented
        // line, not to the statement above it.
        if (!statement.children.empty() && !bandKinds.contains(statement.keyword))
            statement.children.front().place.fail("Řádek nemá být odsazen.");
        return statement.words.first();
    }

    static Pattern textOf(const Statement& statement)
    {
        if (statement.texts.size() > 1)
            statement.place.fail("Na řádku smí být jen jeden text.");
        // Without a text on the line the pattern is parsed from an empty one.
        return Pattern::parse(statement.texts.value(0), statement.place);
    }

    void use(const QString& name, const LayoutLine& place)
    {
        const QString file = safeFileName(name) + ".inc";
        const std::optional<QByteArray> text = tryReadFile(":/reports/" + file);
        if (!text)
            place.fail("Společná část „" + name + "“ neexistuje.");
        // A part counts once for the whole layout, and asking for it again does nothing.
        if (m_used.contains(file))
            return;
        // Noted before reading, or two parts that use each other would read one another without
        // end.
        m_used.insert(file);
        read(QString::fromUtf8(*text), file);
    }

    /// Styles that a style names are spelled out at once, so none can ever name itself.
    void defineStyle(const QString& name, const Statement& statement)
    {
        // A style that names another twice doubles its length. Starting from two words, the eighth
        // such style in a row would have 256, so the limit stops the growth early.
        constexpr int longestStyle = 200;
        const QStringList words = spelledOut(statement.words.mid(1));
        if (words.size() > longestStyle)
            statement.place.fail("Styl je příliš dlouhý.");
        // The words are tried out on a throwaway style, so a mistake is reported where the style
        // is defined and not where it is used. Behaviour words such as "keep" are not looked for
        // here.
        Style trial;
        for (const QString& word : words)
            if (!trial.apply(word, statement.place))
                refuse(word, statement.place);
        // A later definition replaces the earlier one, but styles and elements already read keep
        // the properties they were given.
        m_styles[name] = words;
    }

    QStringList spelledOut(const QStringList& words) const
    {
        QStringList result;
        // One lookup is enough, since the stored styles are already spelled out. A word that names
        // no style stays as it is.
        for (const QString& word : words)
            result += m_styles.value(word, {word});
        return result;
    }

    [[noreturn]] static void refuse(const QString& word, const LayoutLine& place)
    {
        place.fail("Neznámá vlastnost nebo styl „" + word + "“.");
    }

    // Taken by value, because the statement is rewritten into a box before elementOf reads it.
    void addBand(Statement statement)
    {
        Band band{bandKinds[statement.keyword]};
        if (band.kind == Band::Kind::GroupHead || band.kind == Band::Kind::GroupFoot) {
            band.group = groupOf(nameIn(statement).toLower(), statement.place);
            // The column must go, or elementOf would take it for a style and refuse it.
            statement.words.removeFirst();
        }
        // Each removeAll takes the word out and tells by its count whether it was there. This too
        // has to happen before elementOf, which does not know these words.
        band.startsPage = statement.words.removeAll("new-page");
        band.endsPage = statement.words.removeAll("at-bottom");
        band.underHeadings = statement.words.removeAll("under-headings");
        statement.keyword = "box";
        // The base style is put first, so the band's own words are applied after it.
        statement.words.prepend("base");
        band.content = elementOf(statement, {}, false);
        m_layout.bands.push_back(std::move(band));
    }

    // Groups are numbered in the order in which their columns first appear, and the head and foot
    // of the same column share a number. When the search finds nothing, the index equals the size,
    // which is where the new group goes.
    int groupOf(const QString& column, const LayoutLine& place)
    {
        auto& groups = m_layout.groups;
        const size_t index = std::ranges::find(groups, column, &Layout::Group::column) - groups.begin();
        if (index == groups.size())
            groups.push_back({column, place});
        return index;
    }

    Element elementOf(const Statement& written, const TextStyle& inherited, bool withinEach)
    {
        // Shorthands are expanded first, so the checks below see only the four basic elements and
        // what belongs to them.
        const Statement statement = expanded(written);
        const LayoutLine& place = statement.place;
        if (!elementKinds.contains(statement.keyword))
            place.fail("Neznámý prvek „" + statement.keyword + "“.");

        Element element{elementKinds[statement.keyword], place};
        // Not in the braces: GCC 12 destroys a nested aggregate twice when a later initialiser throws.
        element.style.text = inherited;
        element.text = textOf(statement);
        element.weight = statement.number.value_or(1);
        // Each word is offered to the style first and to the behaviour second; one that neither
        // takes is an error.
        for (const QString& word : spelledOut(statement.words))
            if (!element.style.apply(word, place) && !applyBehaviour(element, word))
                refuse(word, place);

        const bool holdsOthers = element.kind == Element::Kind::Box || element.kind == Element::Kind::Row;
        // The kind decides what may be inside: a box or a row has elements but no text, a cell or
        // a picture has text but no elements.
        if (holdsOthers ? !statement.texts.isEmpty() : !statement.children.empty())
            place.fail("Text patří do prvku cell nebo picture, vnořené prvky do row nebo box.");
        if (withinEach && !element.each.isEmpty())
            place.fail("Opakování each nelze vnořit do jiného.");
        // The children inherit the text style with this element's words already applied, so they
        // have to come after the loop above. Once an element repeats, the flag stays set for
        // everything below it.
        for (const Statement& child : statement.children)
            element.children.push_back(elementOf(child, element.style.text, withinEach || !element.each.isEmpty()));
        return element;
    }

    static bool applyBehaviour(Element& element, const QString& word)
    {
        // Only the first equals sign divides the word: "if=total=0" gives the name "if" and the
        // value "total=0". Several guards add up, while a repeated "each" or "per" keeps the last
        // value.
        const QString name = word.section(u'=', 0, 0);
        const QString value = word.section(u'=', 1);
        if (name == "if")
            element.guards.push_back(Guard::parse(value, element.place));
        else if (name == "each")
            element.each = value.toLower();
        else if (name == "per")
            element.per = value.toLower();
        else if (name == "align-like")
            element.alignsLike = value.toLower();
        else if (word == "keep")
            element.keeps = true;
        else if (word == "join")
            element.joins = true;
        else if (word == "needs-value")
            element.needsValue = true;
        else
            return false;
        return true;
    }

    Layout& m_layout;
    /// The shorthands name these, so they exist even without the house style.
    QHash<QString, QStringList> m_styles{{"base", {}},           {"label", {}},       {"table-head", {}},
                                         {"table-row", {}},      {"table-cell", {}},  {"table-group", {}},
                                         {"table-subtotal", {}}, {"table-total", {}}, {"rule", {}}};
    QSet<QString> m_used;
};

} // namespace

QString LayoutSource::fileOf(const QString& path, const QString& extension)
{
    const QString file = path + u'.' + extension;
    // A path that starts with a colon is a Qt resource built into the program and is not resolved
    // against any folder.
    return path.startsWith(u':') ? file : resolvePath({}, file);
}

bool LayoutSource::exists(const QString& path)
{
    // Half a pair does not count as a layout.
    return QFile::exists(fileOf(path, "FRX")) && QFile::exists(fileOf(path, "FRT"));
}

LayoutSource LayoutSource::read(const QString& path)
{
    const auto text = [&](const char* extension) { return QString::fromUtf8(readFile(fileOf(path, extension))); };
    // A built-in layout is named by the last part of its path, so ":/reports/list" is called
    // "list"; others keep the whole path.
    return {path.startsWith(u':') ? path.section(u'/', -1) : path, text("FRX"), text("FRT")};
}

void LayoutSource::write(const QString& path) const
{
    // If this write throws, the FRX is left untouched.
    writeFile(fileOf(path, "FRT"), frt.toUtf8());
    writeFile(fileOf(path, "FRX"), frx.toUtf8());
}

Layout Layout::parse(const LayoutSource& source)
{
    Layout layout{source.name, parsePageSetup(source.frx, source.name + ".FRX")};
    Parser(layout).read(source.frt, source.name + ".FRT");
    // Checked after the whole text is read, because the bands may come from a shared part. There
    // is no statement to blame, so the error points to the first line.
    if (layout.bands.empty())
        LayoutLine{source.name + ".FRT", 1}.fail("Sestava nemá žádný pás.");
    return layout;
}

} // namespace kovanta
