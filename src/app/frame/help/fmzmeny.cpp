/*
 * Shows the notes on program changes as a list beside the text of the selected one, with a search
 * above. Searching puts a filter on `m_news`, the cursor that both the list and the text read, so
 * the two stay on the same entry.
 */
#include "app/frame/help/fmzmeny.h"

#include "app/core/news.h"

#include <QSplitter>

namespace kovanta {

FmZmeny::FmZmeny(Context& context)
    : Dialog(context, "fmzmeny", "Novinky a změny v programu"), m_news(readNews(context.paths)),
      m_list(add<Grid>("seznam", m_news,
                       Columns{{"datum", 60, Cell::ReadOnly, "Datum"}, {"popis", 340, Cell::ReadOnly, "Nadpis"}}))
{
    setContent(Column{searchStrip(), listAndText()});
    if (const QWidget* main = QApplication::activeWindow())
        setPreferredSize(main->width() - 10, main->height() - 40);
    startIn(m_list);
}

Item FmZmeny::searchStrip()
{
    return Line{
        field(m_sought, Field::text("hledat", 100, "Hledaný text")).chars(40).onKey("Return", [this] { search(); }),
        choice(m_searchedColumn, Options{{"nadpisu", "popis"}, {"popisu", "detail"}})
            .named("kde")
            .chars(12)
            .label("vyhledat v"),
        button("Vyhledat", "edit-find", [this] { search(); }),
    };
}

Item FmZmeny::listAndText()
{
    // A search can leave no entry, and then there is no current row to read.
    const auto detail = [this] { return m_news.isEmpty() ? Value() : m_news.current()->value("detail"); };
    auto* splitter = new QSplitter;
    splitter->addWidget(m_list.widget());
    splitter->addWidget(display(Field::memo("detail"), detail).widget());
    splitter->setChildrenCollapsible(false);
    // Wider than a usual window, these act as proportions: 2 parts list to 3 parts text.
    splitter->setSizes({2000, 3000});
    return sized(splitter, 1, 1);
}

void FmZmeny::search()
{
    // Works on copies, so typing changes nothing until the next search; an empty text is contained
    // in every entry and brings the whole list back.
    m_news.setFilter([column = m_searchedColumn, sought = m_sought.trimmed()](const Row& entry) {
        return entry.text(column).contains(sought, Qt::CaseInsensitive);
    });
    if (!m_news.isEmpty())
        m_news.setPosition(0);
    m_list.focus();
}

} // namespace kovanta
