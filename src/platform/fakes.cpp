#include "platform/fakes.h"

namespace platform {

Answer FakeMessageBox::show(const MessageRequest& request)
{
    shown << request;
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    return request.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

} // namespace platform
