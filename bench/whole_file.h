/* The whole file in memory, zero-terminated, as the benchmark's C
   validators take their input: its bytes and their count, or null. */
#pragma once
#include <stdio.h>
#include <stdlib.h>

static char* readWholeFile(const char* path, long* size) {
    FILE* file = fopen(path, "rb");
    if (file == NULL) return NULL;
    fseek(file, 0, SEEK_END);
    *size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)*size + 1);
    if (bytes == NULL || fread(bytes, 1, (size_t)*size, file) != (size_t)*size) return NULL;
    bytes[*size] = 0;
    fclose(file);
    return bytes;
}
