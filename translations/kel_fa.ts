<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CKelApp</name>
    <message>
        <source>The Persian texts of Kel cannot be loaded; Kel is shown in English.</source>
        <translation>متن‌های فارسی Kel بارگذاری نشد؛ Kel به انگلیسی نمایش داده می‌شود.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Kel will show its windows in the language you chose from its next start.</source>
        <translation>Kel از اجرای بعدی، پنجره‌هایش را به زبانی که انتخاب کردید نشان می‌دهد.</translation>
    </message>
</context>
</TS>
