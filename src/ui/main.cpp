/*
 * Hands the process arguments to Module1::Main and returns its result as the exit code.
 */
#include "Module1.h"

int main(int argc, char** argv)
{
    return corvale::Module1::Main(argc, argv);
}
