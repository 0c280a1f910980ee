#pragma once

// Fixed texts of the gradebook file, shared by the writer and the reader.

namespace velmar::vlm {

// Line 1 is plain text: the header followed by "True" or "False" (CalculateRecommended).
inline constexpr const char* kHeader = "VLM SYSTEM FILE ";
// What the reader looks for: the header's first 15 characters.
inline constexpr const char* kHeaderMark = "VLM SYSTEM FILE";

// Separator of the identity record and of a student's career-code record.
inline constexpr const char* kFieldSeparator = "||";

inline constexpr const char* kBeginColHeaders = "begin colheaders";
inline constexpr const char* kEndColHeaders = "end colheaders";
inline constexpr const char* kBeginStats = "begin stats";
inline constexpr const char* kEndStats = "end stats";
inline constexpr const char* kBeginBarPie = "begin bar/pie data";
inline constexpr const char* kEndBarPie = "end bar/pie data";
inline constexpr const char* kBeginFreq = "begin freq data";
inline constexpr const char* kEndFreq = "end freq data";
inline constexpr const char* kBeginHistogram = "begin histogram";  // older files
inline constexpr const char* kEndHistogram = "end histogram";
inline constexpr int kHistogramLines = 156;
inline constexpr const char* kBeginStudent = "begin student new7";
inline constexpr const char* kBeginStudentOld = "begin student new";  // older files: no e-mail
inline constexpr const char* kBeginNote = "begin student note";
inline constexpr const char* kEndStudent = "end student";
inline constexpr const char* kEof = "eof";

inline constexpr const char* kCrLf = "\r\n";

}  // namespace velmar::vlm
