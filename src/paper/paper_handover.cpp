// The hand-overs between the paper's section windows, and the steps the
// operation window and its compact panel share.
#include "paper/paper_handover.h"
#include "common/proof.h"
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_record.h"
#include "shared/question_steps.h"
#include "typing/form34_exam_typing.h"
#include <QPointer>

using Module1::sheet;

namespace paper {

CaptionSource captionOf(const Label* handIn)
{
    return [handIn] { return handIn->text(); };
}

CaptionSource singleChoiceCaption()
{
    return [] { return forms::get<Form16>().Label26->text(); };
}

CaptionSource multipleChoiceCaption()
{
    return [] { return forms::get<Form35>().Label26->text(); };
}

namespace {

void copyCaption(Label* handIn, const CaptionSource& caption)
{
    if (caption)
        handIn->setText(caption());
}

// Shows a section window with the caller's hand-in caption, brings q on
// screen there and hides the window the move came from.
template <class Window>
void enterSection(Form& from, int q, const CaptionSource& caption, void (Window::*show)(int))
{
    Window& target = forms::get<Window>();
    target.Show();
    copyCaption(target.Label26, caption);
    (target.*show)(q);
    from.Hide();
}

} // namespace

void enterSingleChoice(Form& from, int q, const CaptionSource& caption)
{
    enterSection(from, q, caption, &Form16::ShowSingleChoiceQuestion);
}

void enterMultipleChoice(Form& from, int q, const CaptionSource& caption)
{
    enterSection(from, q, caption, &Form35::ShowMultipleChoiceQuestion);
}

void enterCloze(Form& from, int q, const CaptionSource& caption)
{
    enterSection(from, q, caption, &Form68::ShowClozeQuestion);
}

Form28& enterOperation(Form& from, int q, const CaptionSource& caption, Form28::ProgramButton program)
{
    Form28& target = forms::get<Form28>();
    target.Show();
    sheet().currentQuestion = q;
    copyCaption(target.Label46, caption);
    target.EnterQuestion(q, program);
    from.Hide();
    return target;
}

void enterLastQuestion(Form& from, const CaptionSource& caption)
{
    TRAINER_PROOF_POINT();
    Form28& target = enterOperation(from, Module1::LastQuestion, caption);
    enableBoth(target.Image3(2), target.Image3(3), false);
}

namespace {

// The typing window question 36 was last handed over to and by which kind of
// window: it belongs to that instance of the typing window, and a typing
// window loaded afresh has had nothing handed over.
struct TypingHandOver {
    QPointer<Form34> typing;
    TypingSource source = TypingSource::None;
};
TypingHandOver& typingHandOver()
{
    static TypingHandOver handOver;
    return handOver;
}

} // namespace

TypingSource typingSource(const Form34& typing)
{
    const TypingHandOver& handOver = typingHandOver();
    return handOver.typing == &typing ? handOver.source : TypingSource::None;
}

void enterTyping(Form& from, bool writeNumber)
{
    Form34& typing = forms::get<Form34>();
    typing.Show();
    if (writeNumber)
        typing.Label5->setText(QString::number(Module1::TypingQuestion));
    using Source = TypingSource;
    typingHandOver() = {&typing, qobject_cast<Form68*>(&from)   ? Source::Cloze
                                 : qobject_cast<Form1*>(&from)  ? Source::Panel
                                 : qobject_cast<Form28*>(&from) ? Source::Operation
                                                                : Source::None};
    from.Hide();
}

bool leaveTyping(Form34& typing)
{
    using Source = TypingSource;
    const Source source = typingSource(typing);
    if (source == Source::None)
        return false;
    // The hand-in labels there keep their captions: the typing window has none.
    // A window closed meanwhile comes back as "看题" brings it, loaded afresh
    // with the paper's caption, and the typing window goes all the same.
    if (source == Source::Cloze) {
        sheet().currentQuestion = Module1::ClozeSection.last;
        if (forms::isLoaded<Form68>()) {
            enterCloze(typing, Module1::ClozeSection.last, {});
        } else {
            lookAtQuestion(Module1::ClozeSection.last);
            typing.Hide();
        }
        return true;
    }
    sheet().currentQuestion = Module1::FirstOperationQuestion;
    // A compact panel that was closed leaves the operation window to take the
    // candidate back: it is the section's own window.
    if (source == Source::Panel && forms::isLoaded<Form1>()) {
        Form1& panel = forms::get<Form1>();
        panel.Show();
        panel.ShowPanelQuestion(Module1::FirstOperationQuestion);
        typing.Hide();
    } else if (forms::isLoaded<Form28>()) {
        enterOperation(typing, Module1::FirstOperationQuestion, {});
    } else {
        lookAtQuestion(Module1::FirstOperationQuestion);
        typing.Hide();
    }
    return true;
}

int operationStart(const Label* number)
{
    const int current = sheet().currentQuestion.number();
    if (Module1::isOperationQuestion(current))
        return current;
    bool ok = false;
    const int shown = number->text().toInt(&ok);
    return ok && Module1::isOperationQuestion(shown) ? shown : Module1::FirstOperationQuestion;
}

int operationStep(int index, int q)
{
    switch (index) {
    case 1: return q - 1;
    case 2: {
        Cell& current = sheet().currentQuestion;
        current = q;
        return questions::step(current, questions::Press::On, Module1::LastQuestion, {},
                               QStringLiteral("已是最后一题！"));
    }
    default: return Module1::LastQuestion;
    }
}

Form16& enterFirstQuestion(Form& from, const CaptionSource& caption)
{
    sheet().currentQuestion = 1;
    enterSingleChoice(from, 1, caption);
    Form16& single = forms::get<Form16>();
    enableBoth(single.Image3(0), single.Image3(1), false);
    return single;
}

namespace {

// The hand-in label of W when W is loaded and is not except.
template <class W>
Label* loadedHandIn(const Form& except, Label* W::*label)
{
    if (!forms::isLoaded<W>())
        return nullptr;
    W& window = forms::get<W>();
    return &window == &except ? nullptr : window.*label;
}

// The hand-in caption the paper's windows other than `except` carry ("交卷"
// while it is answered, "退出" in its review): none when none is loaded, and
// none is loaded for reading it.
CaptionSource paperCaption(const Form& except)
{
    for (Label* label : {loadedHandIn<Form16>(except, &Form16::Label26), loadedHandIn<Form35>(except, &Form35::Label26),
                         loadedHandIn<Form68>(except, &Form68::Label26), loadedHandIn(except, &Form28::Label46),
                         loadedHandIn(except, &Form1::Label46)}) {
        if (label)
            return captionOf(label);
    }
    return {};
}

// Shows section window W. Unless it shows a question of its own, question q
// comes up there as its card brings it, with the paper's hand-in caption.
template <class W>
void bringBack(int q, void (W::*show)(int))
{
    W& window = forms::get<W>();
    window.Show();
    if (window.shownQuestion() || !window.ownQuestion(q))
        return;
    copyCaption(window.Label26, paperCaption(window));
    // The card shows which of the section's questions were answered before
    // the window went, as it did then.
    const SectionLayout& section = window.layout();
    for (int k = section.firstQuestion; k < section.firstQuestion + section.questions; ++k)
        window.cardButton(k)->setText(storedLetters(k));
    (window.*show)(q);
}

} // namespace

void lookAtQuestion(int q)
{
    if (q <= Module1::SingleChoiceSection.last) {
        bringBack(q, &Form16::ShowSingleChoiceQuestion);
    } else if (q <= Module1::MultipleChoiceSection.last) {
        bringBack(q, &Form35::ShowMultipleChoiceQuestion);
    } else if (q <= Module1::ClozeSection.last) {
        bringBack(q, &Form68::ShowClozeQuestion);
    } else if (q == Module1::TypingQuestion) {
        forms::get<Form34>().Show();
    } else if (Module1::isOperationQuestion(q)) {
        // The compact panel may have moved on from the question this window
        // was left on: it comes forward on the current question, so that its
        // buttons act on the question on screen.
        Form28& operation = forms::get<Form28>();
        operation.Show();
        // The compact panel goes, as its own "返回" takes it away: the two
        // operation windows never stand on screen on different questions.
        if (forms::isLoaded<Form1>())
            forms::get<Form1>().Hide();
        const int shown = operation.Label2->text().toInt();
        if (shown == q)
            return;
        if (!Module1::isOperationQuestion(shown))
            copyCaption(operation.Label46, paperCaption(operation));
        operation.EnterQuestion(q);
    }
}

void jumpToSection(Form& from, int q, Form28::ProgramButton program)
{
    sheet().currentQuestion = q;
    // The caption always comes from the single-choice window, which this
    // read loads, after the target, when it is not loaded.
    switch (q) {
    case Module1::SingleChoiceSection.first: enterSingleChoice(from, q, {}); return;
    case Module1::MultipleChoiceSection.first: enterMultipleChoice(from, q, singleChoiceCaption()); return;
    case Module1::ClozeSection.first: enterCloze(from, q, singleChoiceCaption()); return;
    case Module1::TypingQuestion: enterTyping(from, true); return;
    default: enterOperation(from, q, singleChoiceCaption(), program); return;
    }
}

} // namespace paper
