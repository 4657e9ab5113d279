// The numeric engine: one calculation per run over the exchange files of the private folder.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("curve 1.0.0\n");
    return 0;
}
