#pragma once
#include "common/forms/controls.h"
#include "common/forms/declare.h"
#include <array>

namespace mockexam {
// The task types of the operation exam, in the order of the panels' headers.
enum class TaskType { Os, Word, Excel, PowerPoint, Access, Internet, Outlook, Typing };
constexpr int kTaskTypes = 8;
} // namespace mockexam

// A type panel of the operation exam: eight stacked headers, one per task type
// and the typing task last, each a coloured frame with a mark and a caption;
// the panel's own type is marked with a chevron, the others with a ring, and
// the tasks of its own type stand unfolded in the gap under its header. The
// window that holds the panel names the controls and declares the task
// buttons into the panel, in the looks given here.
class TaskPanel : public Frame {
    Q_OBJECT
public:
    using TaskType = mockexam::TaskType;
    // The object names of one header: its frame, its mark and its caption.
    struct HeaderNames {
        QString frame;
        QString mark;
        QString caption;
    };
    // tops: the top of each header in the panel, in type order (twips).
    // at: the panel's place in its window. A panel without its typing row
    // has no typing header (header() and caption() give nullptr for it).
    TaskPanel(QWidget* parent, const QString& name, TaskType own, const std::array<int, mockexam::kTaskTypes>& tops,
              const std::array<HeaderNames, mockexam::kTaskTypes>& names, const forms::Twips& at = {7440, 0, 2655, 5175},
              bool typingRow = true);

    // The names the designs give the seven type headers of the panel that is
    // element k of the windows' header arrays: "Frame15(k)", "ImageFrame15(k)"
    // and "Label21(k)" for the operating system, and so on; the typing
    // header is named by the window.
    static std::array<HeaderNames, mockexam::kTaskTypes> typeHeaderNames(int element,
                                                                          const HeaderNames& typing = {});
    // The window's arrays of the seven type headers, in type order: their
    // captions (Label21 ..) and, where the window keeps them, their frames.
    struct HeaderArrays {
        std::array<ControlArray<Label>*, mockexam::kTaskTypes - 1> captions{};
        std::array<ControlArray<Frame>*, mockexam::kTaskTypes - 1> frames{};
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

signals:
    // A header's caption was clicked, in this panel.
    void HeaderClick(mockexam::TaskType type);

private:
    TaskType own_;
    std::array<Frame*, mockexam::kTaskTypes> headers_{};
    std::array<Label*, mockexam::kTaskTypes> captions_{};
};
