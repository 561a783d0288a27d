#include "shell/store_view.h"
#include "common/forms/form.h"
#include "common/store.h"
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column titles in the store's own order.
const char* const kTitles[] = {"QuestionStem",     "OptionA",          "OptionB",          "OptionC",
                               "OptionD",          "OptionE",          "AnswerKey",        "AnalysisText",
                               "RequirementHint3", "RequirementHint1", "RequirementHint4", "RequirementHint5"};
} // namespace

StoreView::StoreView(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("StoreView"));
    setWindowTitle(QStringLiteral("QuestionSheet"));
    table_ = new QTableWidget(Module1::kRows, Module1::kColumns + 1, this);
    QStringList titles;
    for (const char* t : kTitles)
        titles << QString::fromLatin1(t);
    titles << QStringLiteral("ChosenLetters");
    table_->setHorizontalHeaderLabels(titles);
    QStringList rows; // the store counts its rows from 0
    for (int r = 0; r < Module1::kRows; ++r)
        rows << QString::number(r);
    table_->setVerticalHeaderLabels(rows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(true);
    table_->horizontalHeader()->setDefaultSectionSize(220);
    scalars_ = new QLabel(this);
    scalars_->setObjectName(QStringLiteral("scalars"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scalars_);
    layout->addWidget(table_);
    resize(900, 640);
    refresh();
}

void StoreView::refresh()
{
    auto& s = Module1::sheet();
    for (int r = 0; r < Module1::kRows; ++r) {
        for (int c = 0; c < Module1::kColumns; ++c) {
            // Line breaks shown as a visible mark so that a CR LF is told from a wrap.
            const QString text = s.columns[c][r].text().replace(QStringLiteral("\r\n"), QStringLiteral("⏎\n"));
            table_->setItem(r, c, new QTableWidgetItem(text));
        }
        table_->setItem(r, Module1::kColumns, new QTableWidgetItem(s.chosenLetters[r]));
    }
    table_->resizeRowsToContents();
    scalars_->setText(QStringLiteral("CurrentQuestion %1   QuestionCount %2   FillInTries %3   "
                                     "SingleChoiceScore %4   MultipleChoiceScore %5   ClozeScore %6")
                          .arg(s.currentQuestion.text(), s.questionCount.text(), s.fillInTries.text(),
                               QString::number(s.singleChoiceScore()), QString::number(s.multipleChoiceScore()))
                          .arg(s.clozeScore()));
}

void StoreView::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    hide();
    forms::checkLastWindow();
}
