/* The sample host's parts: the export check, the sample graph and the
   bitmap file it is written to. */
#ifndef OVSAMPLE_SAMPLE_H
#define OVSAMPLE_SAMPLE_H
#include <windows.h>

/* Checks the library's exports by name and by ordinal; the number that do not match. */
int ReportExports(HMODULE hLib);

/* Creates a graph of sample data, writes its screen image to pszBitmap (BMP)
   and pszMetafile (Windows metafile); 0 on success. */
int WriteSampleGraph(const char *pszBitmap, const char *pszMetafile, int nWidth, int nHeight);

/* Plays a chart image into a 24-bit bitmap of nWidth x nHeight pixels and
   writes it as a BMP file; 0 on success. */
int WriteMetafileAsBitmap(HMETAFILE hImage, int nWidth, int nHeight, const char *pszPath);

#endif
