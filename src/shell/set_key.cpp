#include "shell/set_key.h"
#include "mockexam/form10_set_chooser.h"

namespace shell {
QString selectedSetKey()
{
    // Reading the box loads the set chooser hidden when it is not loaded; its
    // load puts "第1套" there.
    return forms::get<Form10>().Combo1->text();
}
} // namespace shell
