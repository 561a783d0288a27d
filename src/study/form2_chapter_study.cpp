#include "study/form2_chapter_study.h"
#include "common/store.h"
#include "platform/services.h"
#include "shell/form59_main_menu.h"
#include "study/data/outlines.h"
#include "study/form7_exercises.h"

namespace {
Frame* captionedFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new Frame(parent, name, caption);
    if (!caption.isEmpty()) {
        f->setFont(vb::font(QStringLiteral("宋体"), 12));
        vb::setForeColor(f, 0xC00000);
    }
    return f;
}
} // namespace

Form2::Form2()
{
    setWindowTitle(QStringLiteral("学习科目"));
    setClientSizeTwips(10905, 5805);
    setTitleBoxes(false, false);
    setFixedBorder(true);

    Frame2 = captionedFrame(this, QStringLiteral("Frame2"), QStringLiteral("选择学习章节"));
    vb::place(Frame2, 120, 120, 5535, 5175);
    Frame3 = captionedFrame(Frame2, QStringLiteral("Frame3"), QString());
    vb::place(Frame3, 120, 240, 2295, 4695);
    const int tops[] = {360, 960, 1560, 2160, 2760, 3360};
    for (int k = 2; k <= 7; ++k) {
        auto* o = new OptionButton(Frame3, arrayName(QStringLiteral("Optton"), k), study::chapterCaption(k));
        vb::place(o, 120, tops[k - 2], 2055, 495);
        o->setFont(vb::font(QStringLiteral("宋体"), 9, true));
        vb::setForeColor(o, 0x000000);
        connect(o, &OptionButton::Click, this, &Form2::Optton_Click);
        Optton.add(k, o);
    }
    Frame5 = captionedFrame(Frame2, QStringLiteral("Frame5"), QString());
    vb::place(Frame5, 2520, 240, 2895, 4695);
    List1 = new ListBox(Frame5, QStringLiteral("List1"));
    vb::place(List1, 120, 240, 2655, 4200);
    // The list has no font of its own: the system's 宋体 9 pt, in which the
    // longest exam point fits the list's width.
    List1->setFont(vb::font(QStringLiteral("宋体"), 9));
    vb::setForeColor(List1, 0x000000);
    connect(List1, &ListBox::Click, this, &Form2::List1_Click);

    Frame1 = captionedFrame(this, QStringLiteral("Frame1"), QStringLiteral("考点概述"));
    vb::place(Frame1, 5760, 120, 5055, 4335);
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"), QString());
    vb::place(Text1, 120, 360, 4815, 3855);
    // Six outlines are longer than the box; a scroll bar shows only for them,
    // so no outline is cut off without a sign that more follows.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    vb::setForeColor(Text1, 0x000000);

    Frame4 = captionedFrame(this, QStringLiteral("Frame4"), QString());
    vb::place(Frame4, 5760, 4440, 5055, 855);
    Command1 = new Button(Frame4, QStringLiteral("Command1"), QStringLiteral("本章节同步习题训练"));
    vb::place(Command1, 720, 240, 3255, 495);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 15, true));

    Command3 = new Button(this, QStringLiteral("Command3"), QStringLiteral("返回"));
    vb::place(Command3, 10080, 5400, 615, 375);
    Command3->setGraphicalBackColor(0x8080FF);
    Command3->setFont(vb::font(QStringLiteral("宋体"), 12));

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    setTabOrder(Command3, Optton(2));
    Command3->setFocus();
}

int Form2::selectedChapter() const
{
    for (int k = 2; k <= 7; ++k)
        if (Optton(k)->value())
            return k;
    return 0;
}

void Form2::Form_Load()
{
    Optton(2)->setValue(true);
    List1->setListIndex(0);
}

void Form2::Optton_Click()
{
    List1->clear();
    Text1->setText(QString());
    const int k = selectedChapter();
    for (const QString& title : study::examPointTitles(k))
        List1->addItem(title);
    List1->setListIndex(0);
    Command1->setEnabled(true);
}

void Form2::List1_Click()
{
    const QString text = study::outline(selectedChapter(), List1->listIndex());
    if (!text.isEmpty())
        Text1->setText(text);
}

void Form2::Command1_Click()
{
    if (!Text1->text().isEmpty()) {
        // Touching the header loads the exercise window, whose load fills the
        // store from this window's selection before the captions are written.
        OptionButton* chapter = Optton(selectedChapter());
        forms::get<Form7>().Label4->setText(chapter ? chapter->text() : QString());
        QListWidgetItem* item = List1->currentItem();
        forms::get<Form7>().Label5->setText(item ? item->text() : QString());
    } else {
        platform::services().messageBox->show(
            {QStringLiteral("请先选择学习章节"), QStringLiteral("Norvane"), platform::Buttons::Ok, platform::Icon::None});
    }
    forms::get<Form7>().Show();
    Hide();
    Module1::sheet().currentQuestion = 1;
}

void Form2::Command3_Click()
{
    Hide();
    Unload();
    forms::get<Form59>().Show();
}

namespace study {
int selectedChapter() { return forms::get<Form2>().selectedChapter(); }
int selectedExamPoint() { return forms::get<Form2>().selectedExamPoint(); }
} // namespace study
