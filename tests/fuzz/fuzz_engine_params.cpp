// The engine's parameter file "2dpar.dat": read as the run reads it.
#include "EngineFuzzSupport.h"
#include "curve/Dat2dPar.h"
#include "curve/ParamFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::quietEngineLog();
    curve::ParamFile file;
    if (!file.parseText(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    curve::Dat2dPar run;
    run.loadFrom(file);
    return 0;
}
