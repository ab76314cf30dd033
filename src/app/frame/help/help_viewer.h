#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

namespace kovanta {

/// The user guide: the bundled Markdown pages beside a list of their titles.
class HelpViewer : public QDialog
{
public:
    explicit HelpViewer(QWidget* parent);

    /// A topic is a window's object name. One without a page gives the start page.
    void showTopic(const QString& topic);

private:
    void listTopics();
    void markTopic(const QString& page);

    QListWidget* m_topics;
    QTextBrowser* m_page;
};

/// Opens the guide over `window`, so that it can be used even while that window is modal.
void showHelp(QWidget* window, const QString& topic);

} // namespace kovanta
