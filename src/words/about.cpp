#include "words/about.h"

#include "words/interface_texts.h"

namespace umlenkmagnet {

std::vector<std::string> aboutLines()
{
    // The build gives the project's version, so that it stands once, in CMakeLists.txt.
    return {std::string(kProgramName) + " " + UMLENKMAGNET_VERSION, std::string(kProgramPurpose),
            std::string(kProgramLicence), std::string(kProgramWarranty), std::string(kQrCodeLibraries)};
}

} // namespace umlenkmagnet
