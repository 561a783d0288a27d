#include "shell/form9_analysis.h"
#include "common/store.h"
#include "platform/services.h"
#include "shell/set_key.h"
#include "shell/demo_links.h"

Form9::Form9()
{
    setWindowTitle(QStringLiteral("操作步骤"));
    setClientSizeTwips(6525, 3405);
    setBackColor(0x80C0FF);
    setTitleBoxes(false, false);
    setFixedBorder(true);

    Text1 = new TextBox(this, QStringLiteral("Text1"), QStringLiteral("Text1"));
    vb::place(Text1, 120, 120, 6255, 2775);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));

    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("操作演示"));
    vb::place(Label1, 120, 3000, 1335, 375);
    vb::setForeColor(Label1, 0xFFFFFF);
    vb::setBackColor(Label1, 0xFF0000);
    Label1->setBorder(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));

    const QCursor handCursor = vb::handCursor();
    for (int i = 1; i <= 6; ++i) {
        auto* l = new Label(this, arrayName(QStringLiteral("Label3"), i), QString::number(i));
        vb::place(l, 1560 + 480 * (i - 1), 3000, 375, 255);
        vb::setForeColor(l, 0xC00000);
        vb::setBackColor(l, 0xFFFF);
        l->setFont(vb::font(QStringLiteral("微软雅黑"), 9, false, true));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(handCursor);
        l->setClickable(true);
        l->setVisible(false);
        connect(l, &Label::Click, this, [this, i] { Label3_Click(i); });
        Label3.add(i, l);
    }

    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("查看答案"));
    vb::place(Command1, 4560, 3000, 975, 375);
    Command1->setGraphicalBackColor(0xC0E0FF);
    Command2 = new Button(this, QStringLiteral("Command2"), QStringLiteral("关闭"));
    vb::place(Command2, 5640, 3000, 735, 375);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
}

void Form9::Form_Load()
{
    // A window created during a chapter exercise or a paper question (1..36)
    // offers no answer folder; one created for an operation task does.
    const int q = Module1::sheet().currentQuestion.number();
    if (q >= 1 && q <= 36)
        Command1->setVisible(false);
}

void Form9::showLinks(int n)
{
    for (int i = 1; i <= std::min(n, 6); ++i)
        Label3(i)->setVisible(true);
}

void Form9::Command1_Click()
{
    const QString key = shell::selectedSetKey();
    for (int i = 1; i <= 20; ++i) {
        if (key != QStringLiteral("第%1套").arg(i))
            continue;
        const QString root = i == 1 ? QStringLiteral("C:\\Tovaren(试用版)") : QStringLiteral("C:\\Norvane");
        platform::services().explorer->run(QStringLiteral("explorer /n,%1\\答案\\模拟考试\\%2").arg(root, key));
        return;
    }
}

void Form9::Command2_Click()
{
    Hide();
    Unload();
}

void Form9::Label3_Click(int index)
{
    for (const QString& url : shell::analysisDemoLinks(index))
        platform::services().shell->open(url, platform::Show::Maximized, nullptr);
}
