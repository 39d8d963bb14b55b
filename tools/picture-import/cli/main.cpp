/*
 * Hands the process arguments to RunImportCommand and returns its exit status.
 */
#include "tools/picture-import/ImportCommand.h"

int main(int argc, char** argv) {
    return picture_import::RunImportCommand(argc, argv);
}
