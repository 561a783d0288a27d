#pragma once
#include "common/store.h"
#include "paper/form12_candidate_login.h"
#include "paper/form15_start_notice.h"
#include "shared/form9_analysis.h"
#include "support/fixture.h"
#include <QInputMethodEvent>
#include <QtTest>

// The timed paper's road as a candidate takes it: the login, the start
// notice, and what the analysis window may show on the way.

// The draw's wait after the login, and the loader's after "开始考试".
constexpr qint64 kStartDelay = 8000;

// What an input method hands the box when the candidate picks the words.
inline void commit(QWidget* box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// The login on screen, filled in as the candidate types it: the number on
// the keyboard (full-width digits come from the input method's full-width
// mode), the name through the input method.
inline Form12& openLogin(const QString& number, const QString& name)
{
    Form12& login = forms::get<Form12>();
    login.Show();
    login.Text1->setFocus();
    bool ascii = true;
    for (QChar c : number)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(login.Text1, number);
    else
        commit(login.Text1, number);
    login.Text2->setFocus();
    commit(login.Text2, name);
    return login;
}

// "开始考试" on the start notice and the loader's wait: a paper of the key
// the next scripted number draws.
inline void startFromNotice(TestEnv& env)
{
    Form15& notice = forms::get<Form15>();
    notice.Show();
    click(notice.Command1);
    env.clock.advance(kStartDelay);
    settle();
}

// The analysis window on screen with the key or the analysis of a question
// the timed paper scores (1 to 36), "" when there is none.
inline QString scoredKeyOnScreen()
{
    if (!forms::isLoaded<Form9>() || !forms::get<Form9>().isVisible())
        return QString();
    const QString shown = forms::get<Form9>().Text1->text();
    Module1::Store& s = Module1::sheet();
    for (int q = 1; q <= 36; ++q)
        for (const QString& part : {s.AnswerKey()[q].text(), s.AnalysisText()[q].text()})
            if (part.size() > 1 && shown.contains(part))
                return QStringLiteral("question %1: %2").arg(q).arg(shown);
    return QString();
}
