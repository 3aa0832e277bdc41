#include "resources/update/read_web_file_data.h"

#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "framework/config/text_ids.h"
#include "framework/util/startup.h"
#include "resources/files/file_tool.h"

namespace Tarvik {

Routine ReadWebFileData::read(std::shared_ptr<ReadWebFileData> self, std::string address) {
    const auto request = WebRequest::get(address);
    request->send();
    co_yield request;

    if (request->failed()) {
        Startup::OnLuanchError(
            formatText(Startup::GetLanguageString(TextId::kReadFileFailed), address, request->error()),
            {"ErrorType", "ReadFileData", "File", address, "Error", request->error()});
    }
    self->data = request->data();
    self->text.reset();
    if (!self->data->empty()) self->text = FileTool::GetUTF8String(*self->data);
}

}  // namespace Tarvik
