#pragma once
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/forms/declare.h"
#include <array>

// A type panel of the operation exam: eight stacked headers, one per task type
// and the typing task last, each a coloured frame with a mark and a caption;
// the panel's own type is marked with a chevron, the others with a ring, and
// the tasks of its own type stand unfolded in the gap under its header. The
// window that holds the panel names the controls and declares the task
// buttons into the panel, in the looks given here.
class TaskPanel : public Frame {
    Q_OBJECT
public:
    using TaskType = exam::TaskType;
    // The object names of one header: its frame, its mark and its caption.
    struct HeaderNames {
        QString frame;
        QString mark;
        QString caption;
    };
    // tops: the top of each header in the panel, in type order (twips).
    // at: the panel's place in its window. A panel without its typing row
    // has no typing header (header() and caption() give nullptr for it).
    TaskPanel(QWidget* parent, const QString& name, TaskType own, const std::array<int, exam::kTaskTypes>& tops,
              const std::array<HeaderNames, exam::kTaskTypes>& names, const forms::Twips& at = {7440, 0, 2655, 5175},
              bool typingRow = true);

    // The names the designs give the seven type headers of the panel that is
    // element k of the windows' header arrays: "Frame15(k)", "ImageFrame15(k)"
    // and "Label21(k)" for the operating system, and so on; the typing
    // header is named by the window.
    static std::array<HeaderNames, exam::kTaskTypes> typeHeaderNames(int element, const HeaderNames& typing = {});
    // The window's arrays of the seven type headers, in type order: their
    // captions (Label21 ..) and, where the window keeps them, their frames.
    struct HeaderArrays {
        std::array<ControlArray<Label>*, exam::kTaskTypes - 1> captions{};
        std::array<ControlArray<Frame>*, exam::kTaskTypes - 1> frames{};
    };
    // Enters this panel's type headers as element k of those arrays.
    void addHeadersTo(const HeaderArrays& arrays, int element) const;

    TaskType own() const { return own_; }
    Frame* header(TaskType type) const { return headers_[int(type)]; }
    Label* caption(TaskType type) const { return captions_[int(type)]; }

    // The caption of a header: "文字处理(共2题)", "汉字录入".
    static QString headerCaption(TaskType type);
    // A task button: coloured, without caption; its number stands to its left.
    static const forms::Design& taskButton();
    static const forms::Design& taskNumber();

    // Where a window puts the eight task buttons, task 1 to 8, each in the
    // panel of its type at the row the designs give it: the button's left
    // edge and width, its number's left edge and width, and the first number.
    struct TaskButtonPlaces {
        std::array<int, 8> left;
        std::array<int, 8> width;
        std::array<int, 8> numberLeft;
        int numberWidth;
        int firstNumber;
    };
    // Declares the task buttons and their numbers into a window's panels,
    // under the names the designs give them (Command16(0) and Label31 for
    // task 1, ..., Command21 and Label63 for task 8).
    template <class Window>
    static void declareTaskButtons(Window& w, const TaskButtonPlaces& at);

signals:
    // A header's caption was clicked, in this panel.
    void HeaderClick(exam::TaskType type);

private:
    TaskType own_;
    std::array<Frame*, exam::kTaskTypes> headers_{};
    std::array<Label*, exam::kTaskTypes> captions_{};
};

template <class Window>
void TaskPanel::declareTaskButtons(Window& w, const TaskButtonPlaces& at)
{
    static constexpr int top[] = {840, 1320, 1800, 1800, 2280, 2760, 3240, 3720};
    const auto button = [&at](int n) {
        return forms::Design{.like = &taskButton(), .at = {at.left[n - 1], top[n - 1], at.width[n - 1], 255}};
    };
    const auto number = [&at](int n) {
        return forms::Design{.like = &taskNumber(),
                             .caption = QString::number(at.firstNumber + n - 1),
                             .at = {at.numberLeft[n - 1], top[n - 1], at.numberWidth, 255}};
    };
    forms::declare(w.Command16, 0, w.Frame5, QStringLiteral("Command16"), button(1));
    forms::declare(w.Label31, w.Frame5, QStringLiteral("Label31"), number(1));
    forms::declare(w.Command17, 0, w.Frame7, QStringLiteral("Command17"), button(2));
    forms::declare(w.Label42, w.Frame7, QStringLiteral("Label42"), number(2));
    forms::declare(w.Command17, 1, w.Frame7, QStringLiteral("Command17"), button(3));
    forms::declare(w.Label49, w.Frame7, QStringLiteral("Label49"), number(3));
    forms::declare(w.Command18, 0, w.Frame16, QStringLiteral("Command18"), button(4));
    forms::declare(w.Label43, w.Frame16, QStringLiteral("Label43"), number(4));
    forms::declare(w.Command19, 0, w.Frame17, QStringLiteral("Command19"), button(5));
    forms::declare(w.Label45, w.Frame17, QStringLiteral("Label45"), number(5));
    forms::declare(w.Command15, w.Frame20, QStringLiteral("Command15"), button(6));
    forms::declare(w.Label18, w.Frame20, QStringLiteral("Label18"), number(6));
    forms::declare(w.Command20, 0, w.Frame18, QStringLiteral("Command20"), button(7));
    forms::declare(w.Label61, w.Frame18, QStringLiteral("Label61"), number(7));
    forms::declare(w.Command21, w.Frame19, QStringLiteral("Command21"), button(8));
    forms::declare(w.Label63, w.Frame19, QStringLiteral("Label63"), number(8));
}
