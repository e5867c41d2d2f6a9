#include "menu/start/admin_pass_window.hpp"

#include "base/text.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr int kShortestStoredPass = 4;

void BuildAdminPassWindow(Node& root) {
  auto& window = root.Add<AdminPassWindow>();
  kit::Window(root, {.title = kit::Title(Tr("ADMIN_PASS_TITLE")), .onClose = Bind(window, &AdminPassWindow::Close)},
              kit::Column({
                  kit::Field(Tr("ADMIN_PASS_PLACEHOLDER"), {.content = TextContent::Masked})
                      .Named("Pass")
                      .Into(window.InputField),
                  kit::Hint(Tr("ADMIN_PASS_HINT")),
              }));
  window.InputField->OnChanged.Add(window, [&window](const std::string&) { window.TextChanged(); });
}

const RegisteredTemplate kTemplate("AdminPasswordPanel", BuildAdminPassWindow);

}  // namespace

void AdminPassWindow::TextChanged() {
  const std::string& pass = InputField->Text();
  Settings().SetString(SettingKey::kAdminPass, Length(pass) < kShortestStoredPass ? "" : pass);
}

}  // namespace kib
