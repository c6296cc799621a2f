#pragma once
// The readers of the program's picture files: PNG and JPEG, added once (BMP is built in).
void AddImageHandlers();
