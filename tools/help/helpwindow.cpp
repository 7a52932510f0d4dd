#include "helpwindow.h"

#include "helpbrowser.h"
#include "helptopics.h"
#include "ui_helpwindow.h"

#include <QEvent>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QInputDialog>
#include <QKeySequence>
#include <QStyle>

#include <algorithm>

namespace sorvo {

THelpWindow::THelpWindow(QHelpEngine& engine, QWidget* parent)
    : QMainWindow(parent), engine_(engine), ui_(std::make_unique<::Ui::THelpWindow>()) {
    ui_->setupUi(this);
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui_->HelpBrowser->SetEngine(&engine);

    QHelpContentWidget* contents = engine.contentWidget();
    QHelpIndexWidget* index = engine.indexWidget();
    QHelpSearchEngine* search = engine.searchEngine();
    ui_->ContentsLayout->addWidget(contents);
    ui_->IndexLayout->addWidget(index);
    ui_->SearchLayout->insertWidget(0, search->queryWidget());
    ui_->SearchLayout->addWidget(search->resultWidget(), 1);
    ui_->HelpSplitter->setStretchFactor(0, 0);
    ui_->HelpSplitter->setStretchFactor(1, 1);
    ui_->HelpSplitter->setSizes({250, 850});

    ui_->BackAction->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui_->ForwardAction->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ui_->ContentsAction->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui_->BackAction->setShortcut(QKeySequence::Back);
    ui_->ForwardAction->setShortcut(QKeySequence::Forward);

    THelpBrowser* browser = ui_->HelpBrowser;
    connect(ui_->BackAction, &QAction::triggered, browser, &QTextBrowser::backward);
    connect(ui_->ForwardAction, &QAction::triggered, browser, &QTextBrowser::forward);
    connect(ui_->ContentsAction, &QAction::triggered, this,
            [this] { ShowUrl(HelpTopicUrl(QString::fromLatin1(kHelpContentsTopic))); });
    connect(browser, &QTextBrowser::backwardAvailable, ui_->BackAction, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, ui_->ForwardAction, &QAction::setEnabled);
    // The contents, open at their first level, follow the page shown whichever way it was
    // reached; they are made in the background, possibly after the first page is up.
    const auto follow = [contents](QUrl page) {
        page.setFragment(QString());
        const QModelIndex at = contents->indexOf(page);
        if (at.isValid()) contents->setCurrentIndex(at);
    };
    connect(browser, &QTextBrowser::sourceChanged, this, follow);
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this,
            [contents, browser, follow] {
                contents->expandToDepth(0);
                follow(browser->source());
            });

    // One click on an entry of the contents or the index opens its page, as a double click
    // or Enter does.
    connect(contents, &QHelpContentWidget::linkActivated, this, &THelpWindow::ShowUrl);
    connect(contents, &QAbstractItemView::clicked, this, [this, &engine](const QModelIndex& at) {
        if (const QHelpContentItem* item = engine.contentModel()->contentItemAt(at))
            ShowUrl(item->url());
    });
    connect(index, &QAbstractItemView::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& page, const QString&) { ShowUrl(page.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, &THelpWindow::ShowIndexPages);
    connect(ui_->IndexFilter, &QLineEdit::textEdited, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(ui_->IndexFilter, &QLineEdit::returnPressed, index,
            &QHelpIndexWidget::activateCurrentItem);

    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, &THelpWindow::Search);
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            &THelpWindow::ShowUrl);
    // The search index is made in the background when the help is opened (the engine starts
    // it once its data is set up); until it is ready there is nothing to search.
    search->queryWidget()->setEnabled(false);
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this, search] {
        searchReady_ = true;
        ui_->IndexingLabel->hide();
        search->queryWidget()->setEnabled(true);
    });
}

THelpWindow::~THelpWindow() {
    // The program ends with the help still open: its size is kept as when it is closed.
    if (isVisible() && SizeToKeep) SizeToKeep(size());
}

THelpBrowser& THelpWindow::Browser() const {
    return *ui_->HelpBrowser;
}

void THelpWindow::ShowUrl(const QUrl& url) {
    ui_->HelpBrowser->setSource(url);
}

void THelpWindow::ShowIndexPages(const QList<QHelpLink>& pages, const QString& keyword) {
    if (pages.isEmpty()) return;
    std::optional<QUrl> chosen;
    if (ChooseTopic) {
        chosen = ChooseTopic(keyword, pages);
    } else {
        QStringList titles;
        for (const QHelpLink& p : pages) titles << p.title;
        bool ok = false;
        const QString title =
            QInputDialog::getItem(this, tr("Choose a Page"), tr("Pages about \"%1\":").arg(keyword),
                                  titles, 0, false, &ok);
        if (ok) chosen = pages.at(std::max<qsizetype>(0, titles.indexOf(title))).url;
    }
    if (chosen) ShowUrl(*chosen);
}

void THelpWindow::Search() {
    QHelpSearchEngine* search = engine_.searchEngine();
    search->search(search->queryWidget()->searchInput());
}

void THelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QMainWindow::changeEvent(event);
}

void THelpWindow::hideEvent(QHideEvent* event) {
    if (SizeToKeep) SizeToKeep(size());
    QMainWindow::hideEvent(event);
}

} // namespace sorvo
