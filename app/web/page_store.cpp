#include "app/web/page_store.h"

#include <emscripten.h>

namespace app::web {

// The saving itself is JavaScript (page.js): IndexedDB is only reachable from there.
void save_store_if_changed() {
  EM_ASM({ Module.wordwheelSaveStore(false); });
}

void save_store_now() {
  EM_ASM({ Module.wordwheelSaveStore(true); });
}

}  // namespace app::web
