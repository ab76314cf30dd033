/*
 * Shows the Markdown help pages from the program's resources, with a list of topics beside the
 * page. A topic chosen in the list goes through `showTopic`, which sets the page's source; the
 * change of source then spaces out the text and marks the topic in the list. Following a link to
 * another page takes the second half of that path, so the list keeps up.
 */
#include "app/frame/help/help_viewer.h"

#include "platform/files/files.h"
#include "platform/text/czech.h"

#include <QListWidget>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>

namespace kovanta {
namespace {

constexpr char folder[] = ":/help/";
constexpr char startPage[] = "index.md";
constexpr char viewerName[] = "help";

QString titleOf(const QString& page)
{
    // Takes the first line without its marks: "# Orders" gives "Orders".
    return QString::fromUtf8(readFile(folder + page)).section(u'\n', 0, 0).remove(u'#').trimmed();
}

/// Markdown arrives with its paragraphs and headings pressed together.
void loosen(QTextDocument& document)
{
    document.setDocumentMargin(16);
    document.setIndentWidth(24);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        // Only headings below the first level get space above; blocks in a table get none below,
        // list items 4, other blocks 8.
        format.setTopMargin(format.headingLevel() > 1 ? 14 : 0);
        format.setBottomMargin(cursor.currentTable() ? 0 : block.textList() ? 4 : 8);
        cursor.setBlockFormat(format);
    }
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), m_topics(new QListWidget), m_page(new QTextBrowser)
{
    setObjectName(viewerName);
    setWindowTitle("Nápověda programu");
    m_topics->setObjectName("topics");
    m_topics->setAccessibleName("Témata");
    m_topics->setSpacing(2);
    m_page->setObjectName("page");
    m_page->setAccessibleName("Text nápovědy");

    auto* splitter = new QSplitter;
    splitter->addWidget(m_topics);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 660});
    (new QVBoxLayout(this))->addWidget(splitter);
    resize(940, 600);

    listTopics();
    // Cuts off ".md", which `showTopic` appends again.
    connect(m_topics, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString().chopped(3)); });
    connect(m_page, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        loosen(*m_page->document());
        markTopic(source.fileName());
    });
}

void HelpViewer::showTopic(const QString& topic)
{
    // An empty or unknown topic leads to the start page. Names are lowered, so the page files have
    // to be named in lower case.
    const QString page = topic.toLower() + ".md";
    m_page->setSource(QUrl("qrc" + QString(folder) + (QFile::exists(folder + page) ? page : startPage)));
}

void HelpViewer::listTopics()
{
    QStringList pages = QDir(folder).entryList({"*.md"});
    // Taken out before sorting and put back first, so the start page heads the list whatever its
    // title.
    pages.removeOne(startPage);
    std::sort(pages.begin(), pages.end(), [](const QString& left, const QString& right) {
        return czechCompare(titleOf(left), titleOf(right)) < 0;
    });
    pages.prepend(startPage);
    for (const QString& page : pages)
        (new QListWidgetItem(titleOf(page), m_topics))->setData(Qt::UserRole, page);
}

void HelpViewer::markTopic(const QString& page)
{
    for (int row = 0; row < m_topics->count(); ++row)
        if (m_topics->item(row)->data(Qt::UserRole) == page) {
            // Without the blocker, selecting the row would call `showTopic` and set the source
            // again.
            const QSignalBlocker alreadyShown(m_topics);
            m_topics->setCurrentRow(row);
        }
}

void showHelp(QWidget* window, const QString& topic)
{
    if (window->objectName() == viewerName)
        return;
    // The cast rests on the name: a direct child dialog called "help" has to be a `HelpViewer`.
    auto* viewer = static_cast<HelpViewer*>(window->findChild<QDialog*>(viewerName, Qt::FindDirectChildrenOnly));
    if (!viewer)
        viewer = new HelpViewer(window);
    viewer->showTopic(topic);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace kovanta
